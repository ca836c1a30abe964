// The four tables that give a hero its meaning, loaded at every start and never changed afterwards: fates
// (per-level factors of the base attributes, flat bonuses, skills), races (lifetime, bonuses per attribute point,
// skills, and which race a child of two races is), monster kinds (templates that turn a short battle-unit record
// into a hero) and talents (three per person, acting on lifetime, face value and attributes). The fate step and
// the race step of the attribute pipeline live here.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/records/hero.h"
#include "core/records/people.h"
#include "core/records/tables.h"
#include "core/registries/bonus_strings.h"
#include "core/registries/registry_error.h"
#include "core/registries/registry_map.h"

namespace xh {

class FateInfo {
 public:
  /// Registers every fate in list order; its `Const` must parse. No list leaves the table empty.
  static void Init(std::shared_ptr<FateList> fateList);
  /// An id that is not registered is a RegistryError: every person and hero has a fate.
  static std::shared_ptr<Fate> GetFate(int id);
  /// The fate step, in place: the four base attributes become the fate's factors times (`Level` + 10), then
  /// `Const` adds its bonuses.
  static HeroInfo& CoverInfo(HeroInfo& heroInfo);
  static HeroInfo& CoverInfo(HeroInfo& heroInfo, const Fate& fate);
  /// A new skill (level 1, no cooldown) for each "Skill" entry of the fate's `Const`.
  static SkillList GetFateSkills(int fateid);
};

class RaceInfo {
 public:
  static void Init(std::shared_ptr<RaceList> raceList);
  /// An id that is not registered is a RegistryError.
  static std::shared_ptr<Race> GetRace(int id);
  /// The race step, in place: each attribute's bonus string times that attribute as it stood when the step
  /// began, then `Const` once. The base attributes are not changed.
  static HeroInfo& CoverInfo(HeroInfo& heroInfo);
  static HeroInfo& CoverInfo(HeroInfo& heroInfo, const Race& race);
  static HeroInfo& StrCover(std::string_view str, HeroInfo& heroInfo, int n);
  static SkillList GetRaceSkills(int raceid);
  /// The race of a child: a crossbreed of the two races, else of their base races, each matching crossbreed
  /// rolling against its `Rate` and the last success winning; else one parent's base race at even odds.
  static int GetSRaceReproduction(int raceid1, int raceid2);
};

class JobInfo {
 public:
  /// A kind's template without its bag, worn or skill lists gets empty ones.
  static void Init(std::shared_ptr<JobList> jobList);
  /// A unit of the record's kind at its level. Units of one kind share the kind's skill list; the record's
  /// footprint is not used (callers place the unit). An unregistered kind is a RegistryError.
  static std::shared_ptr<HeroInfo> JobTranslate(const HeroInfoSimple& hero_json);
  /// The kind of that name (a unit's `Job`), or null.
  static std::shared_ptr<Job> FindByName(std::string_view name);
};

class TalentInfoListMg {
 public:
  /// Registers every talent in list order; its `Effect` must parse.
  static void Init(std::shared_ptr<TalentInfoList> talentInfoList);
  /// The talent, or null.
  static std::shared_ptr<TalentInfo> GetTalentInfo(int talentInfoId);
  /// `num` different talent ids in drawing order; the first talent of the table is never drawn. Fewer than
  /// num + 1 talents is a RegistryError.
  static std::vector<int> GetRandomTalent(int num);
  /// Recomputes `MaxAge` from the race and `FaceValue` from the face array, then applies the talents' "Age" and
  /// "Face" entries; a face value below 0 becomes 0. On an error (an unregistered race or talent, no face rule)
  /// the person is left as it was.
  static NpcInfo& SetNpcinfo(NpcInfo& npcInfo);
};

}  // namespace xh

/*
 * Keeps the monster kinds by id and builds battle units from them. Init demands a GrowInfo for
 * each kind and completes its parts, which lets JobTranslate read the template without null
 * checks. A unit takes its id, name and level from the spec and its growth values from the kind.
 */
#include "core/registries/heroes.h"
#include "core/registries/registry_rows.h"
#include "core/registries/saturate.h"
#include "core/registries/tables.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<Job>>& IdToJob() {
  static RegistryMap<int, std::shared_ptr<Job>> map;
  return map;
}

// The template's numbers that count per level.
constexpr int HeroInfo::*kPerLevel[] = {
    &HeroInfo::MaxHp,
    &HeroInfo::MaxMp,
    &HeroInfo::AttackDamage,
    &HeroInfo::AttackPower,
    &HeroInfo::DefaultDamage_Add,
    &HeroInfo::PowerDamage_Add,
    &HeroInfo::DefaultDamage_Through,
    &HeroInfo::PowerDamage_Through,
    &HeroInfo::DefaultDamage_Resist,
    &HeroInfo::PowerDamage_Resist,
};

}  // namespace

void JobInfo::Init(std::shared_ptr<JobList> jobList) {
  Reload(
      IdToJob(), jobList, &JobList::Jobs, "Jobs", [](const Job& j) { return j.JobId; },
      [](Job& j, const std::string& row) {
        if (!j.GrowInfo) throw RegistryError(row + ".GrowInfo: missing");
        CompleteHeroParts(*j.GrowInfo, row + ".GrowInfo");
      });
}

std::shared_ptr<HeroInfo> JobInfo::JobTranslate(const HeroInfoSimple& hero_json) {
  auto* job = IdToJob().Find(hero_json.JobId);
  if (!job) throw RegistryError("monster kind " + std::to_string(hero_json.JobId) + " is not registered");
  const HeroInfo& grow = *(*job)->GrowInfo;
  const int level = hero_json.Level;

  auto unit = std::make_shared<HeroInfo>();
  unit->Job = (*job)->Name;
  unit->Id = hero_json.Id;
  unit->Name = hero_json.Name;
  unit->Level = level;
  unit->Race = grow.Race;
  unit->Fate = grow.Fate;
  // A template MaxHp of 30 at level 4 gives 120; a product too large for int is clamped.
  for (auto field : kPerLevel) (*unit).*field = SaturatingMul(level, grow.*field);
  // Must follow the loop above, which sets the two maxima.
  unit->CurrentHp = unit->MaxHp;
  unit->CurrentMp = unit->MaxMp;
  unit->Speed = grow.Speed;
  unit->ViolentAttack_E = 200;
  unit->InTeam = grow.InTeam;
  unit->Position.AreaType = grow.Position.AreaType;
  unit->Position.BlankIndex = grow.Position.BlankIndex;
  // Shares the template's list instead of copying it, so a change made through the unit's list
  // shows in the kind too.
  unit->Skills = grow.Skills;
  return unit;
}

// If names repeat, the first match in map order wins; no match gives null.
std::shared_ptr<Job> JobInfo::FindByName(std::string_view name) {
  std::shared_ptr<Job> found;
  IdToJob().ForEach([&](int, const std::shared_ptr<Job>& job) {
    if (!found && job->Name == name) found = job;
  });
  return found;
}

}  // namespace xh

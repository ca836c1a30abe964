// The tables that give heroes their meaning: fates (callings and sects), races with their crossbreeds, monster
// kinds and talents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/hero.h"
#include "core/records/item.h"

namespace xh {

struct Fate {
  int FateId = 0;
  std::string Name;
  int Strength = 0, Stamina = 0, Intellect = 0, Agility = 0;  // per-level factors
  std::string Const;                                          // bonus string, with the fate's skills
  template <class V>
  void Fields(V& v) {
    v("FateId", FateId);
    v("Name", Name);
    v("Strength", Strength);
    v("Stamina", Stamina);
    v("Intellect", Intellect);
    v("Agility", Agility);
    v("Const", Const);
  }
};

struct FateList {
  std::vector<std::shared_ptr<Fate>> Fates;
  template <class V>
  void Fields(V& v) {
    v("Fates", Fates);
  }
};

struct Race {
  int RaceId = 0;
  int BaseRaceId = 0;
  int SourceRaceId1 = 0, SourceRaceId2 = 0;
  int Rate = 0;  // crossbreed chance in percent
  std::string Name;
  int Lifetime = 0;
  std::string Strength, Stamina, Intellect, Agility;  // bonus strings applied once per point
  std::string Const;                                  // bonus string applied once, with race skills
  template <class V>
  void Fields(V& v) {
    v("RaceId", RaceId);
    v("BaseRaceId", BaseRaceId);
    v("SourceRaceId1", SourceRaceId1);
    v("SourceRaceId2", SourceRaceId2);
    v("Rate", Rate);
    v("Name", Name);
    v("Lifetime", Lifetime);
    v("Strength", Strength);
    v("Stamina", Stamina);
    v("Intellect", Intellect);
    v("Agility", Agility);
    v("Const", Const);
  }
};

struct RaceList {
  std::vector<std::shared_ptr<Race>> Races;
  template <class V>
  void Fields(V& v) {
    v("Races", Races);
  }
};

/// One monster kind: a template that turns a battle-unit spec into a full hero.
struct Job {
  int JobId = 0;
  std::string Name;
  std::shared_ptr<HeroInfo> GrowInfo = std::make_shared<HeroInfo>();
  template <class V>
  void Fields(V& v) {
    v("JobId", JobId);
    v("Name", Name);
    v("GrowInfo", GrowInfo);
  }
};

struct JobList {
  std::vector<std::shared_ptr<Job>> Jobs;
  template <class V>
  void Fields(V& v) {
    v("Jobs", Jobs);
  }
};

struct TalentInfo {
  int Id = 0;
  std::string Name;
  xh::Quality Quality = xh::Quality::Common;
  std::string Description;  // shown as the talent's effect
  std::string Log;          // shown as the talent's description
  std::string Effect;       // talent effect string
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Quality", Quality);
    v("Description", Description);
    v("Log", Log);
    v("Effect", Effect);
  }
};

struct TalentInfoList {
  std::vector<std::shared_ptr<TalentInfo>> TalentInfos;
  template <class V>
  void Fields(V& v) {
    v("TalentInfos", TalentInfos);
  }
};

}  // namespace xh

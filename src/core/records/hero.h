// The fighting record of a person or a monster: level, the stored base values of every attribute, worn items,
// skills, bag and footprint on the battle grid. A person's hero has the person's id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/item.h"
#include "core/records/skill.h"

namespace xh {

enum class HeroAreaType { x4 = 0, x1 = 1, x2_1 = 2, x2_2 = 3 };

/// A footprint: its shape and the battle-grid cells it takes (row × 6 + column).
struct Position {
  HeroAreaType AreaType = HeroAreaType::x4;
  std::vector<int> BlankIndex;

  template <class V>
  void Fields(V& v) {
    v("AreaType", AreaType);
    v("BlankIndex", BlankIndex);
  }
};

/// Bag, worn lists and the skill list are shared objects: a battle copy shares the bag and worn lists with the
/// stored record, and units of one monster kind share the kind's skill list. A record read from a file may hold
/// null for them; readers replace null with an empty one before anything else sees the record.
struct HeroInfo {
  int Id = 0;
  std::string Name;
  int Level = 0;
  std::string Job;  // the monster kind a record was made from; empty for people
  int Fate = 0;
  int Race = 0;
  int CurrentHp = 0;
  int MaxHp = 0;
  int CurrentMp = 0;
  int MaxMp = 0;
  int AttackDamage = 0;
  int AttackPower = 0;
  int DefaultDamage_Add = 0;
  int PowerDamage_Add = 0;
  int DefaultDamage_Through = 0;
  int PowerDamage_Through = 0;
  int DefaultDamage_Resist = 0;
  int PowerDamage_Resist = 0;
  int Strength = 0;
  int Stamina = 0;
  int Intellect = 0;
  int Agility = 0;
  int Speed = 0;
  float ViolentAttack_P = 0;
  float ViolentAttack_E = 0;
  float Dodge = 0;
  bool InTeam = false;
  xh::Position Position;
  std::shared_ptr<std::vector<ItemSimpleInfo>> Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
  std::shared_ptr<std::vector<ItemSimpleInfo>> Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
  std::shared_ptr<SkillList> Skills = std::make_shared<SkillList>();
  std::shared_ptr<xh::ItemArray> ItemArray = std::make_shared<xh::ItemArray>();

  /// A battle or pipeline copy: its own numbers, footprint and skill list, holding the same skill entries, and
  /// the same worn lists and bag as the source.
  static std::shared_ptr<HeroInfo> Copy(const HeroInfo& heroInfo);
  static bool CheckHaveSkillOrNot(const HeroInfo& heroInfo, int skillid);

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Level", Level);
    v("Job", Job);
    v("Fate", Fate);
    v("Race", Race);
    v("CurrentHp", CurrentHp);
    v("MaxHp", MaxHp);
    v("CurrentMp", CurrentMp);
    v("MaxMp", MaxMp);
    v("AttackDamage", AttackDamage);
    v("AttackPower", AttackPower);
    v("DefaultDamage_Add", DefaultDamage_Add);
    v("PowerDamage_Add", PowerDamage_Add);
    v("DefaultDamage_Through", DefaultDamage_Through);
    v("PowerDamage_Through", PowerDamage_Through);
    v("DefaultDamage_Resist", DefaultDamage_Resist);
    v("PowerDamage_Resist", PowerDamage_Resist);
    v("Strength", Strength);
    v("Stamina", Stamina);
    v("Intellect", Intellect);
    v("Agility", Agility);
    v("Speed", Speed);
    v("ViolentAttack_P", ViolentAttack_P);
    v("ViolentAttack_E", ViolentAttack_E);
    v("Dodge", Dodge);
    v("InTeam", InTeam);
    v("Position", Position);
    v("Equipment", Equipment);
    v("Weapon", Weapon);
    v("Skills", Skills);
    v("ItemArray", ItemArray);
  }
};

struct HeroInfoList {
  std::vector<std::shared_ptr<HeroInfo>> HeroinfoList;
  template <class V>
  void Fields(V& v) {
    v("HeroinfoList", HeroinfoList);
  }
};

/// The short spec of a battle unit in the battle tables and in summons.
struct HeroInfoSimple {
  int Id = 0;
  int Level = 0;
  std::string Name;
  int JobId = 0;
  xh::Position Position;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Level", Level);
    v("Name", Name);
    v("JobId", JobId);
    v("Position", Position);
  }
};

}  // namespace xh

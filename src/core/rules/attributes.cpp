/*
 * HeroAttr drives the work: it gathers modifiers once through GetHeroAandPList and applies the
 * same tables in two passes, base attributes before the race step and derived ones after it. A
 * group predicate decides which entries act in a pass, so no entry acts twice. Each change goes
 * through AttrField and Truncate, which means results are stored as whole numbers even in float
 * fields. These steps overwrite the record they are given; refresh is the one that makes its own
 * copy.
 */
#include "core/rules/attributes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/saturate.h"
#include "core/registries/tables.h"
#include "core/rules/balance.h"

namespace xh {
namespace {

constexpr int kMaxConditionCount = 10;

/// The attribute that a footprint's body size favours by 5 %.
std::optional<AttrType> BodySizeAttr(HeroAreaType area) {
  switch (area) {
    case HeroAreaType::x4:
      return AttrType::MaxHp;
    case HeroAreaType::x1:
      return AttrType::Speed;
    case HeroAreaType::x2_1:
      return AttrType::AttackPower;
    case HeroAreaType::x2_2:
      return AttrType::AttackDamage;
  }
  return std::nullopt;
}

/// Flat stats of worn items may come from damaged data; they saturate rather than overflow.
void AddSaturating(int& to, int amount) { to = SaturatingAdd(to, amount); }

/// A team member wears what lies in the shared bag of the player character; anybody else wears from their own.
const HeroInfo& BagOwner(const HeroInfo& hero) {
  const auto& team = GlobalData::Data.Heros;
  // Past this test the team has at least one member, so front() is valid. The leader's bag is read
  // from the registered record even when the hero passed in is a copy of the leader.
  if (std::find(team.begin(), team.end(), hero.Id) == team.end()) return hero;
  auto owner = HeroInfoListMg::GetHeroInfo(team.front());
  if (!owner) throw std::invalid_argument("主角的英雄记录不存在：" + std::to_string(team.front()));
  return *owner;
}

// Both id and index must match, because the id alone does not tell two instances of one item
// apart. Null bag entries are skipped.
template <class T>
const T& WornInstance(const std::vector<std::shared_ptr<T>>& bag, const ItemSimpleInfo& worn) {
  for (const auto& item : bag)
    if (item && item->Id == worn.id && item->Index == worn.index) return *item;
  throw std::invalid_argument("穿戴的物品不在背包里：" + std::to_string(worn.id) + "#" + std::to_string(worn.index));
}

/// How many times a talent entry counts for its person; the relation counts are looked up once per pipeline run.
class ConditionWeights {
 public:
  explicit ConditionWeights(const NpcInfo& person) : person_(person) {}
  int Of(ModifierCondition c) {
    switch (c) {
      case ModifierCondition::Friend:
        // -1 marks a count not yet taken, so a real count of 0 is remembered too. With 14 friends
        // the entry counts 10 times.
        if (friends_ < 0) friends_ = Capped(NpcRelativeNet::GetFriends(person_.Id).size());
        return friends_;
      case ModifierCondition::Enemy:
        if (enemies_ < 0) enemies_ = Capped(NpcRelativeNet::GetEnemys(person_.Id).size());
        return enemies_;
      case ModifierCondition::LowFace:
        return person_.FaceValue <= EnvironmentSetting::FaceValue_Bad ? 1 : 0;
      case ModifierCondition::None:
        break;
    }
    return 1;
  }

 private:
  // The cap is applied before the cast, so a large size cannot overflow int.
  static int Capped(size_t n) { return int(std::min<size_t>(n, kMaxConditionCount)); }
  const NpcInfo& person_;
  int friends_ = -1, enemies_ = -1;  // not counted yet
};

void AddSpecialAttr(AttrTables& tables, const std::string& special) {
  for (const Modifier& m : CachedModifiers(special, ModifierSource::SpecialAttr)) m.AddTo(tables, 1);
}

void ApplyPercent(HeroInfo& hero, AttrType attr, float a, bool (*group)(AttrType)) {
  // Both group tests reject None, so the AttrField constructor, which throws for it, is not
  // reached with it.
  if (!group(attr)) return;
  AttrField f(hero, attr);
  f.Set(AttrCalculate::PCalculate(f.Get(), a));
}

void ApplyFlat(HeroInfo& hero, AttrType attr, float a, bool (*group)(AttrType)) {
  if (!group(attr)) return;
  AttrField f(hero, attr);
  f.Set(AttrCalculate::ACalculate(f.Get(), a));
}

/// Percents first, then flat sums, each on the attributes of one group.
void ApplyTables(HeroInfo& hero, const AttrTables& tables, bool (*group)(AttrType)) {
  // The order changes the result: 100 with +0.5 and +20 becomes 150, then 170, while flat first
  // would give 180. Each step truncates, so a float field of 12.5 with a flat +1 ends at 13.
  for (const auto& [attr, p] : tables.percents) ApplyPercent(hero, attr, p, group);
  for (const auto& [attr, v] : tables.values) ApplyFlat(hero, attr, v, group);
}

void AtLeast(int& x, int low) { x = std::max(x, low); }
void AtLeast(float& x, float low) { x = std::max(x, low); }

}  // namespace

int AttrCalculate::Truncate(float value) {
  // NaN would fail both comparisons below and reach the cast. Casting NaN or an out-of-range float
  // to int is undefined behaviour, hence the checks before it.
  if (std::isnan(value)) throw std::domain_error("属性值不是数");
  // 2^31 is exactly representable; every float below it and above -2^31 truncates into range.
  constexpr float kLimit = 2147483648.0f;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return int(value);
}

// For example, 99 with weight 0.05 gives 103.95, stored as 103.
int AttrCalculate::PCalculate(float source, float weight) { return Truncate(source + source * weight); }

int AttrCalculate::ACalculate(float source, float weight) { return Truncate(source + weight); }

void AttrCalculate::Percent_1(HeroInfo& heroInfo, AttrType attr, float a) {
  ApplyPercent(heroInfo, attr, a, IsBaseAttr);
}

void AttrCalculate::Percent(HeroInfo& heroInfo, AttrType attr, float a) {
  ApplyPercent(heroInfo, attr, a, IsDerivedAttr);
}

void AttrCalculate::Value_1(HeroInfo& heroInfo, AttrType attr, float a) {
  // Truncating first matters for negative fractions: -1.5 on 10 becomes -1 and gives 9, while
  // adding the fraction would give 8.5, cut to 8.
  ApplyFlat(heroInfo, attr, float(Truncate(a)), IsBaseAttr);
}

void AttrCalculate::Value(HeroInfo& heroInfo, AttrType attr, float a) {
  ApplyFlat(heroInfo, attr, float(Truncate(a)), IsDerivedAttr);
}

void AttrCalculate::CheckHeroinfoAttr(HeroInfo& h) {
  // Runs before the race step in HeroAttr, so no negative base value reaches the derived
  // attributes.
  for (int* x : {&h.Strength, &h.Stamina, &h.Intellect, &h.Agility}) AtLeast(*x, 0);
}

void AttrCalculate::CheckHeroinfo(HeroInfo& h) {
  for (int* x : {&h.AttackDamage, &h.AttackPower, &h.Speed}) AtLeast(*x, 0);
  for (int* x : {&h.MaxHp, &h.MaxMp}) AtLeast(*x, 1);
  for (float* x : {&h.Dodge, &h.ViolentAttack_P}) AtLeast(*x, 0.0f);
  AtLeast(h.ViolentAttack_E, 100.0f);
}

// Not repeatable on one record: a second call adds the flat stats of the worn items again.
AttrTables AttrCalculate::GetHeroAandPList(HeroInfo& heroInfo) {
  AttrTables tables;
  const HeroInfo& owner = BagOwner(heroInfo);

  // A hero whose id names no person skips the talents, but body size and worn items still count.
  if (auto person = NpcInfoListMg::GetNpcInfo_IncludeDie(heroInfo.Id)) {
    ConditionWeights weights(*person);
    for (int id : person->Talents) {
      auto talent = TalentInfoListMg::GetTalentInfo(id);
      if (!talent) throw std::invalid_argument("天赋不存在：" + std::to_string(id));
      for (const Modifier& m : CachedModifiers(talent->Effect, ModifierSource::Talent))
        m.AddTo(tables, weights.Of(m.condition));
    }
  }

  // Adds to the percent that talents may have left there: 0.10 becomes 0.15, applied as one factor
  // and not compounded.
  if (auto attr = BodySizeAttr(heroInfo.Position.AreaType)) tables.percents[*attr] += 0.05f;

  // Required even of a hero who wears nothing.
  if (!owner.ItemArray) throw std::invalid_argument("英雄没有背包：" + std::to_string(owner.Id));
  if (heroInfo.Weapon)
    for (const ItemSimpleInfo& worn : *heroInfo.Weapon) {
      const Weapon& w = WornInstance(owner.ItemArray->weapons, worn);
      AddSaturating(heroInfo.DefaultDamage_Add, w.DefaultDamage);
      AddSaturating(heroInfo.PowerDamage_Add, w.PowerDamage);
      AddSpecialAttr(tables, w.SpecialAttr);
    }
  if (heroInfo.Equipment)
    for (const ItemSimpleInfo& worn : *heroInfo.Equipment) {
      const Equipment& e = WornInstance(owner.ItemArray->equipments, worn);
      AddSaturating(heroInfo.DefaultDamage_Resist, e.Physical_defense);
      AddSaturating(heroInfo.PowerDamage_Resist, e.Magic_defense);
      // Enters the record before the base percents act, so they scale it as well: 20 plus 10 from
      // gear with +0.5 gives 45, not 40.
      AddSaturating(heroInfo.Strength, e.Strength);
      AddSaturating(heroInfo.Stamina, e.Stamina);
      AddSaturating(heroInfo.Intellect, e.Intellect);
      AddSaturating(heroInfo.Agility, e.Agility);
      AddSpecialAttr(tables, e.SpecialAttr);
    }
  return tables;
}

void AttrCalculate::HeroAttr(HeroInfo& heroInfo) {
  FateInfo::CoverInfo(heroInfo);
  const AttrTables tables = GetHeroAandPList(heroInfo);
  ApplyTables(heroInfo, tables, IsBaseAttr);
  CheckHeroinfoAttr(heroInfo);
  RaceInfo::CoverInfo(heroInfo);
  ApplyTables(heroInfo, tables, IsDerivedAttr);
  CheckHeroinfo(heroInfo);
}

// Working on a copy keeps derived values out of the stored record, where the next run would take
// them as input. If the pipeline throws, the hero keeps its current HP and MP.
void refresh(HeroInfo& heroInfo) {
  auto copy = HeroInfo::Copy(heroInfo);
  AttrCalculate::HeroAttr(*copy);
  heroInfo.CurrentHp = copy->MaxHp;
  heroInfo.CurrentMp = copy->MaxMp;
}

}  // namespace xh

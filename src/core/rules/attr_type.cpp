/*
 * Ties each attribute to its key, its label and the HeroInfo field that stores it, through one
 * constant table. Text lookups scan the table by key and treat unknown text as a normal result,
 * while lookups by member index it directly and throw on a value outside it. AttrField uses the
 * second way to bind itself to a field of one hero. A new attribute therefore needs its row at the
 * position equal to its enum value.
 */
#include "core/rules/attr_type.h"

#include <stdexcept>

#include "core/records/hero.h"

namespace xh {
namespace {

// Exactly one of the two member pointers is set in the row of a real attribute, and neither in the
// row of None; AttrField chooses its storage by this.
struct AttrRow {
  AttrType type;
  std::string_view key;
  std::string_view label;
  int HeroInfo::*whole;
  float HeroInfo::*real;
};

// Indexed by the member's value, None first.
const AttrRow kRows[] = {
    {AttrType::None, "", "", nullptr, nullptr},
    {AttrType::MaxHp, "MaxHp", "最大生命值", &HeroInfo::MaxHp, nullptr},
    {AttrType::MaxMp, "MaxMp", "最大法力值", &HeroInfo::MaxMp, nullptr},
    {AttrType::AttackDamage, "AttackDamage", "物理伤害", &HeroInfo::AttackDamage, nullptr},
    {AttrType::AttackPower, "AttackPower", "魔法伤害", &HeroInfo::AttackPower, nullptr},
    {AttrType::DefaultDamage_Add, "DefaultDamage_Add", "物理加成", &HeroInfo::DefaultDamage_Add, nullptr},
    {AttrType::PowerDamage_Add, "PowerDamage_Add", "法术加成", &HeroInfo::PowerDamage_Add, nullptr},
    {AttrType::DefaultDamage_Through, "DefaultDamage_Through", "物理穿透", &HeroInfo::DefaultDamage_Through, nullptr},
    {AttrType::PowerDamage_Through, "PowerDamage_Through", "法术穿透", &HeroInfo::PowerDamage_Through, nullptr},
    {AttrType::DefaultDamage_Resist, "DefaultDamage_Resist", "物理抵抗", &HeroInfo::DefaultDamage_Resist, nullptr},
    {AttrType::PowerDamage_Resist, "PowerDamage_Resist", "法术抵抗", &HeroInfo::PowerDamage_Resist, nullptr},
    {AttrType::Speed, "Speed", "速度", &HeroInfo::Speed, nullptr},
    {AttrType::ViolentAttack_P, "ViolentAttack_P", "暴击率", nullptr, &HeroInfo::ViolentAttack_P},
    {AttrType::ViolentAttack_E, "ViolentAttack_E", "暴击伤害", nullptr, &HeroInfo::ViolentAttack_E},
    {AttrType::Dodge, "Dodge", "闪避", nullptr, &HeroInfo::Dodge},
    {AttrType::Strength, "Strength", "力量", &HeroInfo::Strength, nullptr},
    {AttrType::Stamina, "Stamina", "耐力", &HeroInfo::Stamina, nullptr},
    {AttrType::Intellect, "Intellect", "智力", &HeroInfo::Intellect, nullptr},
    {AttrType::Agility, "Agility", "敏捷", &HeroInfo::Agility, nullptr},
};

const AttrRow* RowOfKey(std::string_view key) {
  // An empty key is answered like an unknown one, with null.
  if (key.empty()) return nullptr;
  for (const auto& row : kRows)
    if (row.key == key) return &row;
  return nullptr;
}

const AttrRow& RowOf(AttrType type) {
  // A negative value turns into a huge size_t, so the single comparison below rejects both ends:
  // with 19 rows, -1 and 19 both throw.
  const auto i = size_t(type);
  if (i >= std::size(kRows)) throw std::out_of_range("没有这种属性：" + std::to_string(int(type)));
  return kRows[i];
}

}  // namespace

// Keeps a pointer into the hero, so the hero must outlive the field. None throws
// std::invalid_argument here, whereas a value outside the table already throws std::out_of_range
// in RowOf.
AttrField::AttrField(HeroInfo& hero, AttrType type) {
  const AttrRow& row = RowOf(type);
  if (row.whole)
    i_ = &(hero.*row.whole);
  else if (row.real)
    f_ = &(hero.*row.real);
  else
    throw std::invalid_argument("“无”不是属性");
}

AttrType AttrTypeTranslate::TranslateToAttrType(std::string_view key) {
  const AttrRow* row = RowOfKey(key);
  return row ? row->type : AttrType::None;
}

std::string AttrTypeTranslate::Translate(std::string_view key) {
  const AttrRow* row = RowOfKey(key);
  return row ? std::string(row->label) : std::string();
}

std::string_view AttrTypeTranslate::Key(AttrType type) { return RowOf(type).key; }

}  // namespace xh

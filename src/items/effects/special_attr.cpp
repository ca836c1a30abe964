/*
 * Parses, writes and rolls special attribute strings. To give a piece its attributes, the
 * definition is fetched by the piece's id, its template parsed, every range checked and drawn, and
 * the result written back as text. Skill entries have two fields and pass through rolling
 * unchanged, while attribute entries have three.
 */
#include "items/effects/special_attr.h"

#include <climits>
#include <stdexcept>

#include "core/rules/numbers.h"
#include "items/effects/entries.h"
#include "items/knapsack.h"
#include "platform/io/random.h"

namespace xh {
namespace {

[[noreturn]] void Damaged(const SpecialAttrEntry& entry, const char* why) {
  throw std::invalid_argument("特殊属性词条“" + entry.ToString() + "”" + why);
}

struct Bounds {
  int min = 0, max = 0;
};

/// The bounds of a template value: "7" is 7 to 7. A negative number reads as a range with an empty min.
Bounds BoundsOf(const SpecialAttrEntry& e) {
  Bounds b;
  const size_t dash = e.value.find('-');
  const std::string_view v = e.value;
  if (dash == std::string::npos) {
    const auto n = ReadNumber<int>(v);
    if (!n || *n < 0) Damaged(e, "的数值不是非负整数");
    b.min = b.max = *n;
    return b;
  }
  const auto min = ReadNumber<int>(v.substr(0, dash)), max = ReadNumber<int>(v.substr(dash + 1));
  if (!min || !max || *min < 0) Damaged(e, "的范围不是两个非负整数");
  b.min = *min;
  b.max = *max;
  // Also catches a negative max: "5--3" splits at the first dash into 5 and -3, and the min then
  // lies above the max.
  if (b.min > b.max) Damaged(e, "的范围下限大于上限");
  // Rolled passes max + 1 to the draw, which would overflow for INT_MAX.
  if (b.max == INT_MAX) Damaged(e, "的范围上限过大");
  return b;
}

// Always starts from the definition, so rolling again ignores the piece's current attributes. The
// assignment comes last, so an exception leaves the piece as it was.
template <class Piece>
void Roll(Piece& piece, const std::shared_ptr<Piece>& definition) {
  if (!definition) throw std::invalid_argument("物品集中没有id为" + std::to_string(piece.Id) + "的装备或武器");
  piece.SpecialAttr = SpecialAttr::Parse(definition->SpecialAttr).Rolled().ToString();
}

}  // namespace

std::string SpecialAttrEntry::ToString() const { return IsSkill() ? key + ":" + value : key + ":" + op + ":" + value; }

SpecialAttr SpecialAttr::Parse(std::string_view text) {
  SpecialAttr out;
  items::ForEachEntry(text, [&](std::string_view entry) {
    if (entry.empty()) return;
    SpecialAttrEntry e;
    const size_t first = entry.find(':');
    e.key = std::string(entry.substr(0, first));
    if (e.IsSkill()) {
      if (first != std::string_view::npos) e.value = std::string(entry.substr(first + 1));
    } else {
      // In "Strength:a+:5-10" the colons are at 8 and 11, giving the op "a+" and the value "5-10".
      // With no first colon, the second is npos too, and the entry is rejected below.
      const size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
      if (second == std::string_view::npos)
        throw std::invalid_argument("特殊属性词条“" + std::string(entry) + "”缺少运算或数值");
      e.op = std::string(entry.substr(first + 1, second - first - 1));
      e.value = std::string(entry.substr(second + 1));
    }
    out.entries.push_back(std::move(e));
  });
  return out;
}

std::string SpecialAttr::ToString() const { return items::JoinEntries(entries); }

SpecialAttr SpecialAttr::Rolled() const {
  // One slot per entry, skills included, keeps the indexes of both loops aligned. The first loop
  // checks every value, so a bad one throws before any random number is used up.
  std::vector<Bounds> bounds(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].IsSkill()) bounds[i] = BoundsOf(entries[i]);
  SpecialAttr out = *this;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].IsSkill()) continue;
    const bool range = entries[i].value.find('-') != std::string::npos;
    // The range "5-10" draws with Range(5, 11), and a single "7" is written back as 7 without a
    // draw.
    out.entries[i].value = std::to_string(range ? Random::Range(bounds[i].min, bounds[i].max + 1) : bounds[i].min);
  }
  return out;
}

// Attribute entries are skipped, so an id's position counts skill entries only;
// EquipmentSpecialAttr relies on this.
std::vector<int> SpecialAttr::SkillIds() const {
  std::vector<int> ids;
  for (const auto& e : entries) {
    if (!e.IsSkill()) continue;
    const auto id = ReadNumber<int>(e.value);
    if (!id) Damaged(e, "的技能id不是整数");
    ids.push_back(*id);
  }
  return ids;
}

// GetEquipment and GetWeapon return null for an id without a definition, which Roll turns into an
// exception.
void Knapsack::SetEquipmentSpecial(Equipment& equipment) { Roll(equipment, GetEquipment(equipment.Id)); }
void Knapsack::SetWeaponSpecial(Weapon& weapon) { Roll(weapon, GetWeapon(weapon.Id)); }

}  // namespace xh

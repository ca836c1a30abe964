/*
 * Builds the display texts for consumables and for equipment or weapon attributes. Both paths
 * parse the string first, so a damaged entry throws instead of giving partial text, and then
 * append one piece per entry. Names of skills come through a port and those of fates and races
 * from registries, each falling back to the value as written.
 */
#include "items/effects/item_effect_cover.h"

#include <cstdio>
#include <optional>

#include "core/registries/registry_error.h"
#include "core/registries/tables.h"
#include "items/effects/effect_string.h"
#include "items/effects/special_attr.h"
#include "items/ports.h"

namespace xh {
namespace {

struct Label {
  std::string_view key, text;
};
constexpr Label kLabels[] = {
    {"Strength", "<color=red>力量</color>"},
    {"Stamina", "<color=yellow>耐力</color>"},
    {"Intellect", "<color=blue>智力</color>"},
    {"Agility", "<color=green>敏捷</color>"},
    {"Speed", "速度"},
    {"Dodge", "闪避"},
    {"ViolentAttack_P", "暴击率"},
    {"ViolentAttack_E", "暴击效果"},
    {"MaxHp", "最大生命值"},
    {"MaxMp", "最大法力值"},
    {"AttackDamage", "物理攻击"},
    {"AttackPower", "魔法攻击"},
};

// An unlisted key gives an empty view, so its line starts directly with the sign.
std::string_view LabelOf(std::string_view key) {
  for (const auto& l : kLabels)
    if (l.key == key) return l.text;
  return {};
}

std::string SkillName(int id, std::string_view as_written) {
  std::optional<std::string> name;
  if (ItemPorts::SkillName) name = ItemPorts::SkillName(id);
  return name ? *name : std::string(as_written);
}

/// The name a registry gives, or the id as written when it has none.
template <class Lookup>
std::string NameOr(Lookup lookup, std::string_view as_written) {
  // The lookup arrives as a callable so that it runs inside this try; a record fetched by the
  // caller would throw before the fallback could apply.
  try {
    return lookup()->Name;
  } catch (const RegistryError&) {
    return std::string(as_written);
  }
}

/// value × 100 in 32-bit arithmetic, in the shortest general form of at most 7 significant digits.
std::string Percent(float fraction) {
  char buf[32];
  // Seven digits hide the rounding of the float product: 0.3 times 100 comes to about 30.000002
  // and prints as "30". The general form also drops trailing zeros.
  std::snprintf(buf, sizeof buf, "%.7g", double(fraction * 100.0f));
  return buf;
}

std::string EntryText(const EffectEntry& e) {
  switch (e.key) {
    case EffectKey::hp:
      return " 回复<color=red>生命值</color>：" + e.value + "\n";
    case EffectKey::mp:
      return " 回复<color=blue>魔法值</color>：" + e.value + "\n";
    case EffectKey::hpp:
      return " 回复<color=red>生命</color>：" + Percent(e.fraction) + "%\n";
    case EffectKey::mpp:
      return " 回复<color=blue>魔法</color>：" + Percent(e.fraction) + "%\n";
    case EffectKey::skill:
      return "技能:  " + SkillName(e.whole, e.value);
    case EffectKey::exp:
      return "升级书，每级所需数量递增\n";
    case EffectKey::fate:
      return "职业:  " + NameOr([&] { return FateInfo::GetFate(e.whole); }, e.value);
    case EffectKey::race:
      return "种族:  " + NameOr([&] { return RaceInfo::GetRace(e.whole); }, e.value);
    case EffectKey::forget:
      // Compares the written text, not `whole`; any text other than "1" or "2" gets no
      // description.
      if (e.value == "1") return "遗忘一个技能\n";
      if (e.value == "2") return "遗忘所有技能\n";
      return {};
    // Known keys without a case, such as "truehurt", "run" and "heal", add nothing, just like
    // unknown ones.
    default:
      return {};
  }
}

}  // namespace

std::string ItemEffectCover::ConsumableEffect(std::string_view effect) {
  std::string out;
  for (const auto& e : EffectString::Parse(effect).entries) out += EntryText(e);
  return out;
}

std::string ItemEffectCover::EquipmentSpecialAttr(std::string_view special) {
  std::string out = "\n";
  const SpecialAttr attr = SpecialAttr::Parse(special);
  // Holds one id per skill entry, in entry order, so `skill` must advance exactly once for each
  // skill entry in the loop. An unreadable id throws here, before any entry is described.
  const std::vector<int> skills = attr.SkillIds();
  size_t skill = 0;
  for (const auto& e : attr.entries) {
    if (e.IsSkill()) {
      out += "附加技能: " + SkillName(skills[skill++], e.value) + "\n";
      continue;
    }
    const auto sign_unit = GetAddType(e.op);
    // "MaxHp:p+:3" becomes "最大生命值+3%": label, sign, value, unit.
    out += std::string(LabelOf(e.key));
    if (!sign_unit.empty()) out += sign_unit[0];
    out += e.value;
    if (!sign_unit.empty()) out += sign_unit[1];
    out += "\n";
  }
  return out;
}

// The result has either no elements or exactly two, which is why callers test for empty and then
// use indexes 0 and 1.
std::vector<std::string> ItemEffectCover::GetAddType(std::string_view op) {
  if (op == "p+") return {"+", "%"};
  if (op == "p-") return {"-", "%"};
  if (op == "a+") return {"+", " "};
  if (op == "a-") return {"-", " "};
  return {};
}

}  // namespace xh

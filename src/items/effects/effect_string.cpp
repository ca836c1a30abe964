/*
 * Turns effect strings into checked entries and back, driven by one table that pairs each key with
 * its spelling and the way its value is read. Parse splits the text into entries, looks each key
 * up and converts its number, and throws before any list is returned if one is damaged. Writing
 * uses the stored texts rather than the numbers, so entries with unknown keys come back unchanged.
 */
#include "items/effects/effect_string.h"

#include <array>
#include <stdexcept>

#include "core/rules/numbers.h"
#include "items/effects/entries.h"

namespace xh {
namespace {

enum class ValueKind { None, Whole, Fraction };

struct KeyInfo {
  EffectKey key;
  std::string_view name;
  ValueKind kind;
};

// Unknown has no row here: a name that is not found leaves the entry's default key, and
// EffectKeyName answers Unknown with an empty view.
constexpr std::array<KeyInfo, 15> kKeys = {{
    {EffectKey::hp, "hp", ValueKind::Whole},
    {EffectKey::mp, "mp", ValueKind::Whole},
    {EffectKey::hpp, "hpp", ValueKind::Fraction},
    {EffectKey::mpp, "mpp", ValueKind::Fraction},
    {EffectKey::truehurt, "truehurt", ValueKind::Whole},
    {EffectKey::run, "run", ValueKind::None},
    {EffectKey::skill, "skill", ValueKind::Whole},
    {EffectKey::exp, "exp", ValueKind::None},
    {EffectKey::fate, "fate", ValueKind::Whole},
    {EffectKey::race, "race", ValueKind::Whole},
    {EffectKey::forget, "forget", ValueKind::Whole},
    {EffectKey::heal, "heal", ValueKind::Whole},
    {EffectKey::sex, "sex", ValueKind::None},
    {EffectKey::character, "character", ValueKind::None},
    {EffectKey::life, "life", ValueKind::Whole},
}};

const KeyInfo* Find(std::string_view name) {
  for (const auto& k : kKeys)
    if (k.name == name) return &k;
  return nullptr;
}

[[noreturn]] void Damaged(std::string_view entry, const char* why) {
  throw std::invalid_argument("效果词条“" + std::string(entry) + "”" + why);
}

}  // namespace

std::string_view EffectKeyName(EffectKey key) {
  for (const auto& k : kKeys)
    if (k.key == key) return k.name;
  return {};
}

// Fills both the text and the number, because ToString writes `value` while the handlers read
// `whole`.
EffectEntry EffectEntry::Of(EffectKey key, int value) {
  EffectEntry e;
  e.key = key;
  e.name = std::string(EffectKeyName(key));
  e.value = std::to_string(value);
  e.whole = value;
  return e;
}

std::string EffectEntry::ToString() const { return has_value ? name + ":" + value : name; }

EffectString EffectString::Parse(std::string_view text) {
  EffectString out;
  // Without this return, ForEachEntry would still call back once for the empty text and produce
  // one Unknown entry.
  if (text.empty()) return out;
  items::ForEachEntry(text, [&](std::string_view entry) {
    EffectEntry e;
    const size_t colon = entry.find(':');
    // For "skill:12" the colon is at 5, giving "skill" and then "12". For "exp" it is npos, and
    // substr takes the whole entry.
    e.name = std::string(entry.substr(0, colon));
    // A value may itself hold ':' (no key reads such a value); only the first field is the key.
    e.has_value = colon != std::string_view::npos;
    if (e.has_value) e.value = std::string(entry.substr(colon + 1));
    if (const KeyInfo* info = Find(e.name)) {
      e.key = info->key;
      if (info->kind == ValueKind::Whole) {
        const auto whole = ReadNumber<int>(e.value);
        if (!whole) Damaged(entry, "的数值不是整数");
        e.whole = *whole;
      }
      if (info->kind == ValueKind::Fraction) {
        const auto fraction = ReadNumber<float>(e.value);
        if (!fraction) Damaged(entry, "的数值不是小数");
        e.fraction = *fraction;
      }
      // GrowYounger subtracts these years from the age, so a negative number would make the person
      // older.
      if (e.key == EffectKey::life && e.whole < 0) Damaged(entry, "的年数是负数");
    }
    out.entries.push_back(std::move(e));
  });
  return out;
}

std::string EffectString::ToString() const { return items::JoinEntries(entries); }

}  // namespace xh

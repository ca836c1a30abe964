/*
 * Turns the '#'-separated text of the hero tables into entries and applies them. Both parsers cut
 * the text at '#' and each entry at ':', and report a bad entry through Fail. Bonus strings can be
 * kept in one static map under their own text, and AddTo writes them into a hero through the
 * member pointers in kDerived.
 */
#include "core/registries/bonus_strings.h"

#include <optional>
#include <unordered_map>
#include <variant>

#include "core/registries/registry_error.h"
#include "core/registries/saturate.h"
#include "core/rules/numbers.h"
#include "platform/io/split.h"

namespace xh {
namespace {

struct DerivedField {
  std::string_view key;
  // Pointers to int and to float members are different types; the variant holds either, and AddTo
  // visits it to reach the field.
  std::variant<int HeroInfo::*, float HeroInfo::*> field;
};

constexpr DerivedField kDerived[] = {
    {"MaxHp", &HeroInfo::MaxHp},
    {"MaxMp", &HeroInfo::MaxMp},
    {"AttackDamage", &HeroInfo::AttackDamage},
    {"AttackPower", &HeroInfo::AttackPower},
    {"DefaultDamage_Add", &HeroInfo::DefaultDamage_Add},
    {"PowerDamage_Add", &HeroInfo::PowerDamage_Add},
    {"DefaultDamage_Through", &HeroInfo::DefaultDamage_Through},
    {"PowerDamage_Through", &HeroInfo::PowerDamage_Through},
    {"DefaultDamage_Resist", &HeroInfo::DefaultDamage_Resist},
    {"PowerDamage_Resist", &HeroInfo::PowerDamage_Resist},
    {"Speed", &HeroInfo::Speed},
    {"ViolentAttack_P", &HeroInfo::ViolentAttack_P},
    {"ViolentAttack_E", &HeroInfo::ViolentAttack_E},
    {"Dodge", &HeroInfo::Dodge},
};

const DerivedField* FindDerived(std::string_view key) {
  for (const auto& d : kDerived)
    if (d.key == key) return &d;
  return nullptr;
}

// A bonus amount may stand between blanks and carry a plus sign ("MaxHp: +4").
std::optional<int> BonusAmount(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // "+-4" keeps its plus sign, since stripping it would let the text pass as -4.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return ReadNumber<int>(s);
}

[[noreturn]] void Fail(std::string_view source, std::string_view entry, std::string_view why) {
  throw RegistryError(std::string(source) + ": entry \"" + std::string(entry) + "\": " + std::string(why));
}

}  // namespace

BonusString BonusString::Parse(std::string_view text, std::string_view source) {
  BonusString out;
  if (text.empty()) return out;
  for (std::string_view entry : SplitAt(text, '#')) {
    if (entry.empty()) continue;
    const auto fields = SplitAt(entry, ':');
    const DerivedField* derived = FindDerived(fields[0]);
    const bool skill = fields[0] == "Skill";
    // Unknown keys are skipped before their amount is looked at, so a bare "Foo" passes while a
    // bare "MaxHp" fails.
    if (!derived && !skill) continue;
    const auto amount = fields.size() > 1 ? BonusAmount(fields[1]) : std::nullopt;
    if (!amount) Fail(source, entry, "needs a whole number after ':'");
    // A bonus takes its key from kDerived and not from the entry, because it holds only a view and
    // must outlive the parsed text.
    if (skill)
      out.Skills.push_back(*amount);
    else
      out.Bonuses.push_back({derived->key, *amount});
  }
  return out;
}

namespace {

std::unordered_map<std::string, BonusString>& KeptStrings() {
  static std::unordered_map<std::string, BonusString> kept;
  return kept;
}

}  // namespace

const BonusString* BonusString::Find(const std::string& text) {
  const auto& kept = KeptStrings();
  const auto it = kept.find(text);
  return it == kept.end() ? nullptr : &it->second;
}

const BonusString& BonusString::Keep(const std::string& text, BonusString parsed) {
  // The tables hold a few dozen strings; a bound keeps a long game's edits from piling up.
  constexpr size_t kMaxKept = 1024;
  auto& kept = KeptStrings();
  // Clearing ends every reference Kept has handed out, so a caller must use its result at once and
  // not hold it across another Kept call.
  if (kept.size() >= kMaxKept) kept.clear();
  return kept.emplace(text, std::move(parsed)).first->second;
}

// An Amount of 10 with times 3 adds 30. The product is clamped to int first, and for an int field
// the sum is clamped again. The FindDerived result is used without a null check because Parse
// stores only keys found in kDerived.
void BonusString::AddTo(HeroInfo& hero, int times) const {
  for (const Bonus& b : Bonuses) {
    const int product = SaturatingMul(b.Amount, times);
    std::visit(
        [&](auto member) {
          auto& field = hero.*member;
          if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            field = SaturatingAdd(field, product);
          else
            field += static_cast<float>(product);
        },
        FindDerived(b.Key)->field);
  }
}

SkillList BonusString::NewSkills() const {
  SkillList skills;
  for (int id : Skills) skills.push_back(std::make_shared<SimpleSkill>(id, 1, 0));
  return skills;
}

TalentEffect TalentEffect::Parse(std::string_view text, std::string_view source) {
  TalentEffect out;
  for (std::string_view entry : SplitAt(text, '#')) {
    if (entry.empty()) continue;
    const auto fields = SplitAt(entry, ':');
    if (fields.size() < 2) Fail(source, entry, "needs a key and an op");
    Entry e;
    e.Key = fields[0];
    e.Op = ModifierOpOf(fields[1]);
    const std::string_view amount = fields.size() > 2 ? fields[2] : std::string_view();
    // "Age" and "Face" need a whole amount whatever their op, because Change sums Whole; with a
    // percent op the same text must also read as a decimal.
    const bool whole = e.Op == AttrOp::FlatUp || e.Op == AttrOp::FlatDown || e.Key == "Age" || e.Key == "Face";
    if (whole) {
      const auto v = ReadNumber<int>(amount);
      if (!v) Fail(source, entry, "needs a whole amount");
      e.Whole = *v;
    }
    if (e.Op == AttrOp::PercentUp || e.Op == AttrOp::PercentDown) {
      const auto v = ReadNumber<float>(amount);
      if (!v) Fail(source, entry, "needs a decimal amount");
      e.Percent = *v;
    }
    if (fields.size() > 3) e.Condition = fields[3];
    out.Entries.push_back(std::move(e));
  }
  return out;
}

// The sum runs in 64 bits, so that negating the lowest int is defined and only the final result is
// clamped. "Age:a+:10#Age:a-:3" gives 10 - 3 = 7, and a key without entries gives 0.
int TalentEffect::Change(std::string_view key) const {
  int64_t sum = 0;
  for (const Entry& e : Entries)
    if (e.Key == key) sum += e.Op == AttrOp::FlatDown ? -int64_t(e.Whole) : int64_t(e.Whole);
  return Saturate(sum);
}

}  // namespace xh

// The two small text formats of the hero tables. A bonus string of a race or a fate ("MaxHp:10#Skill:12") gives
// flat amounts to the fourteen derived attributes and, in `Const`, skills. A talent effect string
// ("Age:a+:10:#MaxHp:p+:2:friend") lists modifier entries of key, op, amount and condition: "Age" and "Face" act
// on the person's record, every other key is the attribute pipeline's. Each is parsed here, and only here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/hero.h"
#include "core/rules/modifiers.h"

namespace xh {

struct BonusString {
  struct Bonus {
    std::string_view Key;  // one of the fourteen derived attribute keys, in static storage
    int Amount = 0;
  };
  std::vector<Bonus> Bonuses;
  std::vector<int> Skills;  // the "Skill" entries, in string order

  /// Keys other than the derived attributes and "Skill", and empty entries, are skipped; a listed key without
  /// its whole number is a RegistryError naming `source` and the entry.
  static BonusString Parse(std::string_view text, std::string_view source);
  /// The same, kept by text: the attribute pipeline asks for the same few strings at every computation.
  /// `source()` names the text in a fault and is called only for a text not read before.
  template <class Source>
  static const BonusString& Kept(const std::string& text, Source&& source) {
    if (const BonusString* found = Find(text)) return *found;
    return Keep(text, Parse(text, source()));
  }
  /// Adds every bonus `times` times. The three float attributes receive the whole-number product as a float.
  void AddTo(HeroInfo& hero, int times) const;
  /// A new skill (level 1, no cooldown) for each "Skill" entry, in string order.
  SkillList NewSkills() const;

 private:
  static const BonusString* Find(const std::string& text);
  static const BonusString& Keep(const std::string& text, BonusString parsed);
};

struct TalentEffect {
  struct Entry {
    std::string Key;
    std::optional<AttrOp> Op;  // none for an op other than the four
    int Whole = 0;             // the amount of a flat entry and of every "Age" and "Face" entry
    float Percent = 0;         // the amount of a percent entry, in percent points (2.5 means 2.5 %)
    std::string Condition;
  };
  std::vector<Entry> Entries;

  /// Empty entries are skipped. An entry needs a key and an op; a flat entry, a percent entry and every "Age"
  /// and "Face" entry need their amount, written as the attribute pipeline reads it. Anything less is a
  /// RegistryError naming `source` and the entry.
  static TalentEffect Parse(std::string_view text, std::string_view source);

  /// What the "Age" and "Face" entries do to a person's lifetime and face value: "a-" takes the amount off,
  /// any other op adds it.
  int Change(std::string_view key) const;
};

}  // namespace xh

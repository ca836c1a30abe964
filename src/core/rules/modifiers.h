// Attribute modifier entries: the grammar shared by talent effect strings and the special attribute strings of
// worn equipment and weapons, and the two tables the entries are summed into. An entry is "key:op:amount", and in
// a talent also ":condition"; entries are joined by '#'. The ops are "p+" and "p-" (percent points, a decimal
// number) and "a+" and "a-" (a whole number). This file is the one place where such entries are read and written.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/attr_type.h"

namespace xh {

/// The sums of the modifiers of one hero: per attribute, the flat amounts, and the percent amounts as a fraction
/// (0.05 means +5 %). An attribute is entered with 0 the first time an entry names it; further entries add to the
/// same sum, so two +10 % make +20 % of one base, never a compound 21 %.
struct AttrTables {
  std::map<AttrType, float> values;
  std::map<AttrType, float> percents;
};

enum class AttrOp { PercentUp, PercentDown, FlatUp, FlatDown };

/// The op of an entry's second field: "p+", "p-", "a+" or "a-"; none for any other text.
std::optional<AttrOp> ModifierOpOf(std::string_view text);

/// What a talent entry's weight depends on. Only talents carry one; an unknown or empty condition is None.
enum class ModifierCondition { None, Friend, Enemy, LowFace };

struct Modifier {
  /// None for any key that names no attribute ("Age" and "Face" of talents among them): such an entry still lands
  /// in a table but changes nothing.
  AttrType attr = AttrType::None;
  AttrOp op = AttrOp::FlatUp;
  float percent = 0;  // percent points of "p+" and "p-"
  int amount = 0;     // the whole number of "a+" and "a-"
  ModifierCondition condition = ModifierCondition::None;

  /// Adds this entry to the tables m times (m is the condition's multiplier, 1 when there is none). The flat
  /// amount is multiplied as a whole number; the percent becomes the fraction m × (points ÷ 100).
  void AddTo(AttrTables& tables, int m) const;

  /// The entry as text, with the condition field only when `with_condition` (talent entries always have it).
  std::string ToString(bool with_condition) const;
};

enum class ModifierSource {
  Talent,       // four fields, the last the condition
  SpecialAttr,  // three fields; "Skill:id" entries are skill entries, not modifiers
};

/// The modifier entries of a string, in order. Empty entries, skill entries of special attributes and entries with
/// an op other than the four are passed over. A kept entry that is short (no amount) or whose amount is not a
/// finite number of its kind is damaged data and throws std::invalid_argument naming the entry; a talent entry
/// without its condition field counts as one without condition.
std::vector<Modifier> ParseModifiers(std::string_view text, ModifierSource source);

/// ParseModifiers with its results kept by text: the attribute pipeline runs for every fighter at every battle
/// step, over the same few talent and special attribute strings. Each text is parsed once; a damaged one is not
/// kept and throws at every call. The reference stays valid until the next call.
const std::vector<Modifier>& CachedModifiers(const std::string& text, ModifierSource source);

}  // namespace xh

// The special attribute string of equipment and weapons ("Strength:a+:5-10#Skill:12#MaxHp:p+:3"). In the item
// table's definition it is a template, whose attribute values may be ranges "min-max"; in an instance (and the
// worn entry's copy of it) it is what the workshop's roll made of the template, whole numbers only, or "" before
// the first roll. Skill entries give the wearer that skill at level 1 in every battle. This is the one place
// where the entries of such strings are split and joined; the modifier grammar of the attribute entries of an
// instance stays with ParseModifiers, which the attribute pipeline reads them with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/modifiers.h"

namespace xh {

struct SpecialAttrEntry {
  static constexpr std::string_view kSkillKey = "Skill";

  std::string key;    // an attribute key, or "Skill"
  std::string op;     // "p+", "p-", "a+" or "a-" as written; "" for a skill entry
  std::string value;  // as written: a number, a template's range, or for a skill entry the rest of the entry

  bool IsSkill() const { return key == kSkillKey; }
  std::string ToString() const;
};

struct SpecialAttr {
  std::vector<SpecialAttrEntry> entries;

  /// The entries in order, empty ones skipped, so a stray '#' at either end reads the same. An attribute entry
  /// with fewer than three fields throws std::invalid_argument naming it.
  static SpecialAttr Parse(std::string_view text);
  /// The entries joined by '#', none after the last.
  std::string ToString() const;

  /// The instance's entries rolled from this template, in template order: a range becomes a whole number drawn
  /// with Random::Range(min, max + 1), one draw per range in entry order; a single value is kept; skill entries
  /// are taken over unchanged. A value that is not a whole number of 0 or more, or a range whose min lies above
  /// its max, throws std::invalid_argument naming the entry, before anything is drawn.
  SpecialAttr Rolled() const;

  /// The skill ids of the skill entries, in order; a skill entry whose id is not a whole number throws
  /// std::invalid_argument naming it.
  std::vector<int> SkillIds() const;
  /// The modifier entries of an instance's string.
  std::vector<Modifier> Modifiers() const { return ParseModifiers(ToString(), ModifierSource::SpecialAttr); }
};

}  // namespace xh

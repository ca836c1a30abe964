// The attribute pipeline: the attributes a hero really has, computed from the stored base values of its record.
// The fate sets the base attributes, the modifiers of the person's talents, of the body size and of the worn items
// and the worn items' flat stats are gathered into two tables, the percents then the flat sums act on the base
// attributes, the race turns them into derived attributes, and the same tables act on those; two clamps keep the
// results in range. Every step works on the record it is given, so callers pass a copy.
//
// The single-modifier operations and the steps are public because the battle computes a fighter's effective
// attributes with the same steps, its buff modifiers merged into the tables.
#pragma once

#include "core/records/hero.h"
#include "core/rules/attr_type.h"
#include "core/rules/modifiers.h"

namespace xh {

struct AttrCalculate {
  /// The whole pipeline, in place.
  static void HeroAttr(HeroInfo& heroInfo);

  /// The modifier tables of the hero's talents (when the hero's id names a person, living or dead), body size and
  /// worn items. Adds the worn items' flat stats straight into the record. A talent id that is not registered, or a
  /// worn entry whose instance is not in the bag that holds it, throws std::invalid_argument naming it.
  static AttrTables GetHeroAandPList(HeroInfo& heroInfo);

  /// Base clamp: strength, stamina, intellect and agility not below 0.
  static void CheckHeroinfoAttr(HeroInfo& heroInfo);
  /// Derived clamp: attack values, speed, dodge and critical chance not below 0, maximum HP and MP at least 1,
  /// critical damage at least 100. Bonus, penetration and resistance may stay negative.
  static void CheckHeroinfo(HeroInfo& heroInfo);

  /// One percent modifier (a fraction) on a base (`_1`) or a derived attribute: x + x × a, truncated. An
  /// attribute outside the operation's group, and None, changes nothing.
  static void Percent_1(HeroInfo& heroInfo, AttrType attr, float a);
  static void Percent(HeroInfo& heroInfo, AttrType attr, float a);
  /// One flat modifier on a base (`_1`) or a derived attribute: the amount is truncated first, then added. (The
  /// pipeline's own flat steps add the sum with its fraction instead.)
  static void Value_1(HeroInfo& heroInfo, AttrType attr, float a);
  static void Value(HeroInfo& heroInfo, AttrType attr, float a);

  /// source + source × weight, truncated toward zero.
  static int PCalculate(float source, float weight);
  /// source + weight, truncated toward zero.
  static int ACalculate(float source, float weight);

  /// A float truncated toward zero. Values beyond the 32-bit range saturate at its ends; NaN, which only absurd
  /// data can produce, throws std::domain_error.
  static int Truncate(float value);
};

/// Restores a hero to full health: current HP and MP become the maxima that the pipeline derives (on a copy).
void refresh(HeroInfo& heroInfo);

}  // namespace xh

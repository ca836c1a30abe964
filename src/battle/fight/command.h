// The damage of one attack: how much of a physical, magic or true hit gets through the attacker's bonus and
// penetration, the target's resistance and both fighters' weights, whether it is a critical hit, and whether the
// target's invulnerability turns it away. The caller applies the value and shows it. Healing through items goes
// through the two restore operations here as well.
#pragma once

namespace xh {

class Hero;

enum class AttackKind { DefaultDamage = 0, PowerDamage = 1, TrueDamage = 2 };
enum class SuccessResult { common = 0, violent_attack = 1 };
enum class FailResult { invalid = 0, evade = 1 };

struct Command_AttackResult {
  bool Result = false;
  xh::FailResult failResult = xh::FailResult::invalid;
  xh::SuccessResult SuccessResult = xh::SuccessResult::common;
  int Value = 0;
};

struct Command {
  /// The short form: never a critical hit.
  static Command_AttackResult Damage_Command(Hero* Source, Hero* Target, AttackKind attackKind, bool Fixed,
                                             int damageValue);
  /// The long form: `violent` adds to the critical chance and `violentEffect` to the critical damage (percent
  /// points), `passWeight` to the penetration. `mingzhong` and `must` play no part: the hit roll is the skill's.
  static Command_AttackResult Damage_Command(Hero* Source, Hero* Target, AttackKind attackKind, bool Fixed,
                                             int damageValue, int mingzhong, bool must, float violent,
                                             float violentEffect, float passWeight);
  /// Restores HP (or MP) by a value, or by that fraction of the effective maximum when `isPercent`.
  static void ReHp(Hero* hero, float value, bool isPercent);
  static void ReMp(Hero* hero, float value, bool isPercent);
};

}  // namespace xh

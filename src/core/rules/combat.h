// The battle's formulas: how far a fighter's action bar moves in one fixed step, how much of a hit gets through
// bonus, penetration and resistance, whether a hit lands and whether it is critical, and the per-fighter weights
// that buffs move. The rolls draw from the game's one source of chance.
#pragma once

namespace xh {

struct NumericalCalculation {
  static constexpr int MaxSpeed = 4000;
  static constexpr int MinHitrateValue = 30;
  static constexpr int MinAddValue = 50;
  static constexpr int MaxAddValue = 500;
  static constexpr int MinResistValue = 50;
  static constexpr int MaxResistValue = 500;

  /// The action-bar gain of one fixed step (the bar is full at 1): a speed of MaxSpeed or more fills it in one
  /// second; none at all for a speed of 0 or below.
  static float GetSpeedResult(int speed);
  /// The damage that gets through: the damage times (100 + bonus) over (100 + resistance − penetration), each
  /// factor kept within its bounds, rounded to the nearest whole number with halves to even. The level plays no
  /// part.
  static float GetBeDamageResult(float A_damage, float A_damageAdd, float A_damageThrough, int A_level,
                                 float B_resistance);
  /// True when the hit lands: a draw from [0, 100) below the hit rate less the dodge, which is never under
  /// MinHitrateValue.
  static bool GetEvadeResult(float DodgeValue, float HitrateValue);
  /// True for a critical hit: a draw from [0, 100) below the rate.
  static bool GetViolentResult(float rate);
};

/// A fighter's weights, fractions (0.1 is 10 %): the healing it receives is multiplied by HealWeight, and a hit of
/// one kind by 1 − (the target's reduce weight − the attacker's add weight). Made with its fighter, never saved.
struct WeightSet {
  float HealWeight = 1;
  float BeDamageAddWeight = 0;
  float BePowerDamageAddWeight = 0;
  float BeDamageReduceWeight = 0;
  float BePowerDamageReduceWeight = 0;
};

}  // namespace xh

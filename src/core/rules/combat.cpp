#include "core/rules/combat.h"

#include <algorithm>
#include <cmath>

#include "core/rules/attributes.h"
#include "platform/io/random.h"
#include "platform/scene/time.h"

namespace xh {

float NumericalCalculation::GetSpeedResult(int speed) {
  if (speed <= 0) return 0;
  return float(std::min(speed, MaxSpeed)) / float(MaxSpeed) * Time::fixedDeltaTime();
}

float NumericalCalculation::GetBeDamageResult(float A_damage, float A_damageAdd, float A_damageThrough, int,
                                              float B_resistance) {
  const float n = std::clamp(100.0f + A_damageAdd, float(MinAddValue), float(MaxAddValue));
  const float d = std::clamp(100.0f + B_resistance - A_damageThrough, float(MinResistValue), float(MaxResistValue));
  const float raw = n * A_damage / d;
  // Under the default rounding mode, halves go to the even neighbour.
  return std::nearbyint(raw);
}

bool NumericalCalculation::GetEvadeResult(float DodgeValue, float HitrateValue) {
  const int chance = std::max(AttrCalculate::Truncate(HitrateValue - DodgeValue), MinHitrateValue);
  return Random::Range(0, 100) < chance;
}

bool NumericalCalculation::GetViolentResult(float rate) { return float(Random::Range(0, 100)) < rate; }

}  // namespace xh

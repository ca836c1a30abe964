/*
 * Pins the arithmetic of NumericalCalculation: damage, the hit and critical rolls, and the speed
 * step. The rolls read Random, which is shared by the whole process, so the cases feed it one
 * scripted draw per call, and the fixture takes the script away again. Damage and speed are
 * compared directly with worked values.
 */
#include "core/rules/combat.h"

#include <gtest/gtest.h>

#include "platform/io/random.h"
#include "platform/scene/time.h"

namespace xh {
namespace {

class CombatTest : public ::testing::Test {
 protected:
  // A script left in Random would feed later tests, so it goes even when an expectation has
  // failed.
  ~CombatTest() override { Random::ClearScript(); }
};

TEST_F(CombatTest, DamageWeighsBonusAgainstResistanceWithinBounds) {
  // The 1000 row meets two stops at once: 100 + 600 is held at 500 and 100 - 100 at 50, so 100 *
  // 500 / 50 = 1000.
  const struct {
    float damage, add, through, resist, expected;
  } cases[] = {
      {100, 0, 0, 0, 100},                           // nothing in between
      {100, 50, 0, 100, 75},                         // 150 / 200
      {100, -80, 0, 0, 50},                          // the bonus factor stops at 50
      {100, 0, 0, 600, 20},                          // the resistance factor stops at 500
      {100, 0, 200, 0, 200},                         // penetration beyond resistance stops at 50
      {100, 600, 0, -100, 1000}, {5, 0, 0, 100, 2},  // 2.5: halves go to the even neighbour
      {7, 0, 0, 100, 4},                             // 3.5
      {3, 0, 0, 100, 2},                             // 1.5
      {0, 0, 0, 0, 0},
  };
  // Both levels share one expected value, so the level must not influence these results.
  for (const auto& c : cases)
    for (int level : {1, 50})
      EXPECT_EQ(NumericalCalculation::GetBeDamageResult(c.damage, c.add, c.through, level, c.resist), c.expected)
          << c.damage << " " << c.add << " " << c.through << " " << c.resist;
}

TEST_F(CombatTest, AHitLandsBelowTheChanceThatNeverFallsUnderThirty) {
  const struct {
    float dodge, hitrate;
    int draw;
    bool hits;
  } cases[] = {
      {90, 100, 29, true},    {90, 100, 30, false},     // chance 30 at the least
      {50.5f, 100, 48, true}, {50.5f, 100, 49, false},  // 49.5 truncated to 49
      {10, 150, 99, true},                              // 140: always
      {0, 100, 99, true},
  };
  for (const auto& c : cases) {
    Random::Script({c.draw});
    EXPECT_EQ(NumericalCalculation::GetEvadeResult(c.dodge, c.hitrate), c.hits)
        << c.dodge << " " << c.hitrate << " " << c.draw;
  }
}

TEST_F(CombatTest, ACriticalHitIsADrawBelowTheRate) {
  // Unlike the hit chance, the rate keeps its fraction: draw 12 lies below 12.5 and counts, while
  // a rate cut to 12 would refuse it.
  const struct {
    float rate;
    int draw;
    bool critical;
  } cases[] = {{12.5f, 12, true}, {12.5f, 13, false}, {0, 0, false}, {-5, 0, false}, {100, 99, true}};
  for (const auto& c : cases) {
    Random::Script({c.draw});
    EXPECT_EQ(NumericalCalculation::GetViolentResult(c.rate), c.critical) << c.rate << " " << c.draw;
  }
}

TEST_F(CombatTest, EachRollTakesOneDraw) {
  Random::Seed(7);
  // Both outcomes are certain, yet each must use up a draw; skipping it would shift the rest of a
  // seeded sequence.
  NumericalCalculation::GetEvadeResult(0, 1000);
  NumericalCalculation::GetViolentResult(1000);
  EXPECT_EQ(Random::Draws(), 2u);
}

TEST_F(CombatTest, SpeedFillsTheBarInOneSecondAtMostAndNeverBackwards) {
  const float full = NumericalCalculation::GetSpeedResult(4000);
  EXPECT_FLOAT_EQ(full, Time::fixedDeltaTime());
  EXPECT_EQ(NumericalCalculation::GetSpeedResult(8000), full);
  // A quarter of 4000 gives a quarter of the step, so the bar then takes four seconds.
  EXPECT_FLOAT_EQ(NumericalCalculation::GetSpeedResult(1000), full / 4);
  EXPECT_EQ(NumericalCalculation::GetSpeedResult(0), 0);
  EXPECT_EQ(NumericalCalculation::GetSpeedResult(-5), 0);
}

}  // namespace
}  // namespace xh

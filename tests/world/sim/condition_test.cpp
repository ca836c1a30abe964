/*
 * Checks the four-number condition text a person carries and the operations that change it: the
 * monthly countdown, healing, injury and conception. The numbers are, in order, a light wound, a
 * heavy wound, a dying state and a pregnancy, with zero meaning absent. The simulation reads and
 * rewrites this text on the person, so the tests set it, call one operation and compare the whole
 * string. Conception also goes through relations, scripted rolls and the life records of both
 * spouses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "clock_fixture.h"
#include "world/sim/condition.h"

namespace xh::testing_clock {
namespace {

// Parsing demands exactly four non-negative numbers that fit, with nothing before, between or
// after them; a trailing space or separator is enough to throw.
TEST(Condition, ReadsBackWhatItWritesAndRefusesDamagedText) {
  const Condition c = Condition::Parse("2#0#13#7");
  EXPECT_EQ(c, (Condition{2, 0, 13, 7}));
  EXPECT_EQ(c.ToString(), "2#0#13#7");
  EXPECT_TRUE(c.IsHurt());
  // The fourth number alone does not count as being hurt.
  EXPECT_FALSE(Condition::Parse("0#0#0#9").IsHurt());
  for (const char* damaged :
       {"", "0#0#0", "0#0#0#0#0", "0##0#0", "a#0#0#0", "-1#0#0#0", "1#2#3#4 ", "0#0#0#0#", "99999999999#0#0#0"})
    EXPECT_THROW(Condition::Parse(damaged), std::invalid_argument) << damaged;
}

using ConditionTest = ClockFixture;

// A wound that reaches zero turns into the next lighter one with three months to go, so 0#0#1#0
// becomes 0#3#0#0. In 0#1#1#0 both run out, but only the heavy one leaves something: 3#0#0#0. In
// 1#1#0#0 the light one is first and leaves nothing, so the heavy one vanishes too.
TEST_F(ConditionTest, TheMonthlyCountdownRelievesOneWoundAtATime) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"0#3#0#0", "0#2#0#0"},
      {"0#1#0#0", "3#0#0#0"},
      {"0#0#1#0", "0#3#0#0"},
      {"1#0#0#0", "0#0#0#0"},
      // Only the first wound to run out leaves a lighter one behind.
      {"1#1#0#0", "0#0#0#0"},
      {"0#1#1#0", "3#0#0#0"},
      {"0#0#0#0", "0#0#0#0"},
      {"2#3#2#4", "1#2#1#3"},
  };
  NpcInfo& npc = Person(1, 30, 1);
  for (const auto& c : cases) {
    npc.State = c.before;
    sim.UpdateNpcState(npc);
    EXPECT_EQ(npc.State, c.after) << c.before;
  }
}

// Three months as a heavy wound and three as a light one make six ticks to full health.
TEST_F(ConditionTest, AHeavyWoundHealsThroughALightOneAndAPregnancyEndsAtTheTenthMonth) {
  NpcInfo& npc = Person(1, 30, 1);
  npc.State = "0#3#0#0";
  std::vector<std::string> seen;
  for (int month = 0; month < 6; ++month) {
    sim.UpdateNpcState(npc);
    seen.push_back(npc.State);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0#2#0#0", "0#1#0#0", "3#0#0#0", "2#0#0#0", "1#0#0#0", "0#0#0#0"}));

  npc.State = "0#0#0#10";
  for (int month = 0; month < 9; ++month) sim.UpdateNpcState(npc);
  EXPECT_EQ(npc.State, "0#0#0#1");
  sim.UpdateNpcState(npc);
  EXPECT_EQ(npc.State, "0#0#0#0");
}

// One point of healing removes one wound entirely, lightest first, whatever months it had left.
// Points left over do not touch the lighter wound that a cure leaves behind: 0#0#2#0 healed by 2
// stops at 0#3#0#0. Injury turns the lightest wound into the next worse one at three months, and
// someone without a wound stays unhurt.
TEST_F(ConditionTest, HealingAndInjuryMoveOneStepOnTheLightestWound) {
  struct Case {
    const char* before;
    int healValue;
    const char* healed;
    const char* hurt;  // after GetHurt on `before`
  };
  const Case cases[] = {
      {"2#3#1#5", 1, "0#3#1#5", "0#3#1#5"}, {"2#3#1#5", 3, "0#0#0#5", "0#3#1#5"}, {"0#2#0#0", 1, "3#0#0#0", "0#0#3#0"},
      {"0#0#2#0", 2, "0#3#0#0", nullptr},   {"0#0#0#0", 1, "0#0#0#0", "0#0#0#0"}, {"0#0#0#4", 3, "0#0#0#4", "0#0#0#4"},
  };
  int id = 1;
  for (const auto& c : cases) {
    // A new person for each case, because one of the blows kills.
    NpcInfo& npc = Person(id++, 30, 1);
    npc.State = c.before;
    sim.Heal(npc, c.healValue);
    EXPECT_EQ(npc.State, c.healed) << c.before << " healed by " << c.healValue;
    npc.State = c.before;
    sim.GetHurt(npc);
    if (c.hurt) {
      EXPECT_EQ(npc.State, c.hurt) << c.before;
      EXPECT_FALSE(npc.Die);
    } else {
      EXPECT_TRUE(npc.Die) << "the dying die of the next blow";
      EXPECT_EQ(npc.State, c.before);
      EXPECT_EQ(Kinds(npc).back(), "死亡");
    }
  }
}

// A blow that would kill anyone else in the dying state leaves a team member unchanged, and the
// record names the player as the one who treated them.
TEST_F(ConditionTest, ThePlayersPeopleAreNeverWounded) {
  Person(1, 30);
  NpcInfo& member = Person(2, 25);
  GlobalData::Data.Heros = {1, 2};
  member.State = "0#0#3#0";
  sim.GetHurt(member);
  EXPECT_EQ(member.State, "0#0#3#0");
  const auto entries = Entries(member);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, "主角治疗");
  EXPECT_EQ(entries[0].idA, 1);
  EXPECT_FALSE(entries[0].idB);
}

class ConceptionTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    husband = &Person(1, 30, 0);
    wife = &Person(2, 25, 1);
    Relation(1, 2, 9000, RelationKind::couple);
  }
  NpcInfo* husband = nullptr;
  NpcInfo* wife = nullptr;
};

// The refusals come before the roll, so no number may be taken, and they hold whichever spouse is
// asked.
TEST_F(ConceptionTest, ASpouseOutsideTheAgesOrAlreadyExpectingConceivesNothing) {
  struct Case {
    int husbandAge, wifeAge;
    const char* wifeState;
  };
  const Case cases[] = {
      {30, 41, "0#0#0#0"},  // past the age of bearing
      {30, 17, "0#0#0#0"},  // adults only
      {17, 25, "0#0#0#0"},  // adults only, the husband too
      {30, 25, "0#0#0#3"},  // already expecting
  };
  for (const auto& c : cases) {
    husband->Age = c.husbandAge;
    wife->Age = c.wifeAge;
    wife->State = c.wifeState;
    ExpectRolls({});
    EXPECT_FALSE(sim.PPP(*husband)) << c.husbandAge << "/" << c.wifeAge << " " << c.wifeState;
    EXPECT_FALSE(sim.PPP(*wife));
    ExpectAllRollsTaken();
    EXPECT_EQ(wife->State, c.wifeState);
    EXPECT_TRUE(husband->Experience.empty());
  }
}

TEST_F(ConceptionTest, WithoutALivingSpouseNothingHappens) {
  NpcInfo& single = Person(3, 30);
  EXPECT_FALSE(sim.PPP(single));
  // The marriage relation remains; only the wife's place among the living is gone.
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(*wife);
  EXPECT_FALSE(sim.PPP(*husband));
}

TEST_F(ConceptionTest, TheRollFailsMoreOftenForPeopleWithFamily) {
  struct Case {
    int parentRecords, roll;
    bool conceives;
  };
  const Case cases[] = {{0, 100, true}, {1, 100, true}, {2, 50, true}, {2, 51, false},
                        {3, 10, true},  {3, 11, false}, {5, 11, false}};
  int relative = 100;
  for (const auto& c : cases) {
    // Rebuilds the couple so that the parent records of earlier cases do not add up.
    SetUp();
    for (int i = 0; i < c.parentRecords; ++i) {
      Person(relative, 50);
      Relation(1, relative++, 0, RelationKind::parent);
    }
    ExpectRolls({c.roll});
    EXPECT_EQ(sim.PPP(*husband), c.conceives) << c.parentRecords << " records, roll " << c.roll;
    ExpectAllRollsTaken();
    EXPECT_EQ(wife->State, c.conceives ? "0#0#0#10" : "0#0#0#0");
  }
  // The last conception, written for both and for the mother.
  SetUp();
  // A wound does not prevent conception and is kept beside the new ten months.
  wife->State = "2#0#0#0";
  ExpectRolls({0});
  ASSERT_TRUE(sim.PPP(*wife));
  EXPECT_EQ(wife->State, "2#0#0#10");
  const auto hers = Entries(*wife), his = Entries(*husband);
  ASSERT_EQ(hers.size(), 2u);
  ASSERT_EQ(his.size(), 1u);
  EXPECT_EQ(his[0], hers[0]);
  EXPECT_EQ(hers[0].kind, "繁衍");
  EXPECT_EQ(hers[0].idA, 2);
  EXPECT_EQ(hers[0].idB, 1);
  EXPECT_EQ(hers[1].kind, "怀孕");
  EXPECT_EQ(hers[1].idA, 2);
  EXPECT_EQ(hers[1].idB, 1);
}

TEST_F(ConceptionTest, ASpouseWhoIsThePlayerIsAskedInstead) {
  GlobalData::Data.Heros = {1};
  ExpectRolls({});
  // True here means that the deed was accepted, not that a child is expected: it waits as an
  // approach, with no roll and no change to the wife's condition.
  EXPECT_TRUE(sim.PPP(*wife));
  ExpectAllRollsTaken();
  EXPECT_EQ(wife->State, "0#0#0#0");
  EXPECT_EQ(sim.npcHeroRelativeActionMg.NpcIds, std::vector<int>{2});
  EXPECT_EQ(sim.npcHeroRelativeActionMg.RelativeActions[2], std::vector<std::string>{"PPP"});
}

}  // namespace
}  // namespace xh::testing_clock

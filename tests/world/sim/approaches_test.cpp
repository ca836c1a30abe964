/*
 * Checks the queue of approaches that people make to the player: words are collected per person
 * and replayed one per call through a port that the fixture records. Each replay holds the word's
 * place in the ApproachWords table and the person's id.
 */
#include <gtest/gtest.h>

#include "clock_fixture.h"

namespace xh::testing_clock {
namespace {

using ApproachesTest = ClockFixture;

// Person 20 comes second in time but waits until all three words of person 10 have been replayed.
TEST_F(ApproachesTest, EachPersonsWordsReplayInTurnInTheOrderOfTheirFirstApproach) {
  NpcInfo& x = Person(10, 30);
  NpcInfo& y = Person(20, 30);
  auto& queue = sim.npcHeroRelativeActionMg;
  EXPECT_TRUE(queue.IsOver());
  queue.AddRelationMg(x, "亲近");
  queue.AddRelationMg(y, "袭击");
  queue.AddRelationMg(x, "亲近");
  queue.AddRelationMg(x, "PPP");
  EXPECT_EQ(queue.NpcIds, (std::vector<int>{10, 20}));
  std::vector<Replay> expected = {{0, 10}, {0, 10}, {6, 10}, {3, 20}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FALSE(queue.IsOver()) << i;
    queue.ExecuteRelation();
    EXPECT_EQ(replayed.size(), i + 1);
  }
  EXPECT_EQ(replayed, expected);
  EXPECT_TRUE(queue.IsOver());
  queue.ExecuteRelation();
  EXPECT_EQ(replayed.size(), expected.size()) << "the end stays the end";

  queue.Clear();
  EXPECT_TRUE(queue.IsOver());
  EXPECT_TRUE(queue.RelativeActions.empty());
  EXPECT_EQ(queue.Npc_index, 0);
}

TEST_F(ApproachesTest, WhoeverDiedOrLeftIsPassedOverAtOnceAndAnUnknownWordReplaysNothing) {
  NpcInfo& dead = Person(10, 30);
  NpcInfo& gone = Person(20, 30);
  NpcInfo& here = Person(30, 30);
  auto& queue = sim.npcHeroRelativeActionMg;
  queue.AddRelationMg(dead, "亲近");
  queue.AddRelationMg(dead, "切磋");
  queue.AddRelationMg(gone, "结交");
  queue.AddRelationMg(here, "问路");
  queue.AddRelationMg(here, "结婚");
  // Both changes come after the queueing, so the check must be made at replay.
  dead.Die = true;
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(gone);
  // Passes over both absent people in one call, then uses up the unknown word without replaying
  // anything.
  queue.ExecuteRelation();
  EXPECT_TRUE(replayed.empty()) << "a word that is no approach";
  queue.ExecuteRelation();
  EXPECT_EQ(replayed, (std::vector<Replay>{{5, 30}}));
  EXPECT_TRUE(queue.IsOver());
}

// The place in the table is the number handed to the replay port, so reordering the words changes
// which approach is played.
TEST(ApproachWords, TheCasesFollowTheTable) {
  for (int i = 0; i < int(NpcHeroRelativeActionMg::ApproachWords.size()); ++i)
    EXPECT_EQ(NpcHeroRelativeActionMg::ApproachOfWord(NpcHeroRelativeActionMg::ApproachWords[i]), i);
  EXPECT_EQ(NpcHeroRelativeActionMg::ApproachOfWord("结婚"), 5);
  EXPECT_FALSE(NpcHeroRelativeActionMg::ApproachOfWord(""));
}

}  // namespace
}  // namespace xh::testing_clock

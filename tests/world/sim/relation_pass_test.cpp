/*
 * Builds small relation networks, runs NpcManager's RelationPass over them once per case and
 * checks what became of the pair. Between two people other than the player a threshold changes the
 * kind at once and writes into both records. When the player is one of the two, the pass leaves
 * the kind alone and at most queues an approach to be answered later. The expected rolls are laid
 * down before the pass and must be used up after it, so the tests also fix when chance is
 * consulted.
 */
#include <gtest/gtest.h>

#include <optional>

#include "clock_fixture.h"

namespace xh::testing_clock {
namespace {

using RelationPassTest = ClockFixture;

// The rows stand on both sides of the limits: 8000 marries and 7999 does not, 4999 makes no
// friends, -5001 makes enemies and -5000 does not, and enemies are reconciled at 0 but not at -1.
// High affinity alone is not enough to marry: age, sex, kinship, an earlier marriage or team
// membership can each prevent it.
TEST_F(RelationPassTest, AffinityPastItsThresholdChangesTheKind) {
  struct Case {
    const char* what;
    int ageA, sexA, ageB, sexB;
    int affinity;
    RelationKind before, after;
    bool inTeam = false;   // both in the player's team (the player character is somebody else)
    bool widowed = false;  // A was married to somebody who died
  };
  const Case cases[] = {
      {"friends marry", 18, 0, 18, 1, 8000, RelationKind::friend_, RelationKind::couple},
      {"strangers marry", 40, 1, 60, 0, 20000, RelationKind::none, RelationKind::couple},
      {"short of marriage", 30, 0, 30, 1, 7999, RelationKind::none, RelationKind::friend_},
      {"under 18 they befriend", 17, 0, 30, 1, 9000, RelationKind::none, RelationKind::friend_},
      {"under 18 friends stay friends", 30, 0, 17, 1, 9000, RelationKind::friend_, RelationKind::friend_},
      {"one sex befriends", 30, 1, 30, 1, 9000, RelationKind::none, RelationKind::friend_},
      {"the widowed befriend", 30, 0, 30, 1, 9000, RelationKind::none, RelationKind::friend_, false, true},
      {"short of friendship", 30, 0, 30, 1, 4999, RelationKind::none, RelationKind::none},
      {"kin stay kin", 30, 0, 30, 1, 9000, RelationKind::parent, RelationKind::parent},
      {"the team neither marries", 30, 0, 30, 1, 9000, RelationKind::none, RelationKind::none, true},
      {"the team feuds", 30, 0, 30, 1, -6000, RelationKind::none, RelationKind::enemy, true},
      {"friends fall out", 30, 0, 30, 1, -5001, RelationKind::friend_, RelationKind::enemy},
      {"not quite a feud", 30, 0, 30, 1, -5000, RelationKind::none, RelationKind::none},
      {"couples do not feud", 30, 0, 30, 1, -9000, RelationKind::couple, RelationKind::couple},
      {"enemies make up", 30, 0, 30, 1, 0, RelationKind::enemy, RelationKind::none},
      {"enemies stay enemies", 30, 0, 30, 1, -1, RelationKind::enemy, RelationKind::enemy},
  };
  for (const auto& c : cases) {
    // The test framework calls SetUp once per test, while the rows reuse the ids 10 and 11.
    // Without this call the relations and records of the row before would leak into the next.
    SetUp();
    Person(1, 30);
    NpcInfo& a = Person(10, c.ageA, c.sexA);
    NpcInfo& b = Person(11, c.ageB, c.sexB);
    GlobalData::Data.Heros = c.inTeam ? std::vector<int>{1, 10, 11} : std::vector<int>{1};
    // The marriage is recorded first and the spouse dies afterwards, so the couple relation with
    // 12 is still there when the pass runs. That is what turns 9000 into friendship instead of a
    // second marriage.
    if (c.widowed) {
      NpcInfo& late = Person(12, 30, 1);
      Relation(10, 12, 0, RelationKind::couple);
      late.Die = true;
      NpcInfoListMg::RemoveNpcinfoFrom_nodie(late);
    }
    Relation(10, 11, c.affinity, c.before);
    // No roll is expected, since changes between people other than the player follow from the
    // numbers alone.
    ExpectRolls({});
    sim.RelationPass();
    ExpectAllRollsTaken();
    EXPECT_EQ(KindOf(10, 11), c.after) << c.what;
    // A change of kind writes one entry, an unchanged kind writes none, and both people end up
    // with the same words.
    EXPECT_EQ(Kinds(a).size(), c.before == c.after ? 0u : 1u) << c.what;
    EXPECT_EQ(Kinds(b), Kinds(a)) << c.what;
    EXPECT_TRUE(sim.npcHeroRelativeActionMg.IsOver()) << c.what;
  }
}

// Unlike the late spouse above, B is marked dead but not taken out of the list of the living. By
// age, sex and an affinity of 9000 the two would otherwise marry.
TEST_F(RelationPassTest, TheDeadOfThisMonthChangeNothing) {
  Person(10, 30, 0);
  NpcInfo& b = Person(11, 30, 1);
  b.Die = true;
  Relation(10, 11, 9000, RelationKind::none);
  sim.RelationPass();
  EXPECT_EQ(KindOf(10, 11), RelationKind::none);
}

TEST_F(RelationPassTest, ThePlayerIsAskedOnlyInTheSameSceneAndOnALowRoll) {
  struct Case {
    const char* what;
    bool playerFirst;
    int affinity;
    RelationKind kind;
    bool sameScene;
    // An empty roll means that chance must not be consulted at all, which differs from a roll that
    // is taken and fails. Rolls up to 20 lead to an approach, 21 does not.
    std::optional<int> roll;
    const char* word;  // the approach queued, or none
  };
  const Case cases[] = {
      {"elsewhere", true, 9000, RelationKind::none, false, std::nullopt, nullptr},
      {"marriage asked", true, 9000, RelationKind::none, true, 20, "结婚"},
      {"marriage asked, the player second", false, 9000, RelationKind::friend_, true, 0, "结婚"},
      {"marriage not asked", true, 9000, RelationKind::none, true, 21, nullptr},
      {"friendship asked", false, 6000, RelationKind::none, true, 20, "结交"},
      {"friendship not asked", true, 6000, RelationKind::none, true, 100, nullptr},
  };
  for (const auto& c : cases) {
    SetUp();
    NpcInfo& player = Person(1, 30, 0);
    NpcInfo& npc = Person(2, 28, 1);
    GlobalData::Data.Heros = {1};
    player.sceneId = 3;
    player.scenePotId = 7;
    npc.sceneId = c.sameScene ? 3 : 4;
    npc.scenePotId = 2;
    NpcInfo& first = c.playerFirst ? player : npc;
    NpcInfo& second = c.playerFirst ? npc : player;
    // Making the record by hand fixes who is npcAId and who is npcBId, because that order decides
    // who moves. The pointer is kept so that the kind can be read after the pass.
    auto record = std::make_shared<NpcRelative>();
    record->npcAId = first.Id;
    record->npcBId = second.Id;
    record->relatValue = c.affinity;
    record->relation = c.kind;
    auto list = std::make_shared<NpcRelativeList>();
    list->NpcRelatives = {record};
    NpcRelativeNet::Init(list);
    // The pass may move the second person, so the places are noted beforehand.
    const int firstScene = first.sceneId, firstPot = first.scenePotId, secondPot = second.scenePotId;
    ExpectRolls(c.roll ? std::vector<int>{*c.roll} : std::vector<int>{});
    sim.RelationPass();
    ExpectAllRollsTaken();
    EXPECT_EQ(record->relation, c.kind) << c.what << ": the player answers later";
    EXPECT_TRUE(player.Experience.empty()) << c.what;
    auto& queue = sim.npcHeroRelativeActionMg;
    if (c.word) {
      // The queue is keyed by the other person's id, 2, whichever side of the record the player is
      // on.
      EXPECT_EQ(queue.NpcIds, std::vector<int>{2}) << c.what;
      EXPECT_EQ(queue.RelativeActions[2], std::vector<std::string>{c.word}) << c.what;
      // The rule goes by the record's order and not by who is the player: in the row where the
      // player is second, the player moves from spot 7 to spot 2.
      EXPECT_EQ(second.sceneId, firstScene) << c.what;
      EXPECT_EQ(second.scenePotId, firstPot) << c.what << ": the second joins the first";
    } else {
      EXPECT_TRUE(queue.IsOver()) << c.what;
      EXPECT_EQ(second.scenePotId, secondPot) << c.what;
    }
  }
}

}  // namespace
}  // namespace xh::testing_clock

/*
 * Calls NpcManager's single relation deeds directly, without the monthly pass that would decide on
 * them, and checks the relation kind, the entries in both people's records and the state text. The
 * deeds take the pair as given and test little beyond age, so the tests show which conditions they
 * do enforce. Intimacy has its own fixture, which makes the same two adults anew at every SetUp.
 * Scripted rolls prove both the outcome of a chance and that no chance was taken.
 */
#include <gtest/gtest.h>

#include <functional>

#include "clock_fixture.h"

namespace xh::testing_clock {
namespace {

using RelationsTest = ClockFixture;

TEST_F(RelationsTest, EachChangeOfKindIsWrittenIntoBothRecords) {
  struct Case {
    void (NpcManager::*change)(NpcInfo&, NpcInfo&);
    RelationKind before, after;
    const char* word;
  };
  const Case cases[] = {
      {&NpcManager::MakeMarry, RelationKind::friend_, RelationKind::couple, "结婚"},
      {&NpcManager::MakeFrind, RelationKind::none, RelationKind::friend_, "结交"},
      {&NpcManager::MakeHate, RelationKind::friend_, RelationKind::enemy, "结仇"},
      {&NpcManager::QuitHate, RelationKind::enemy, RelationKind::none, "断仇"},
      // The operations check nothing: reconciling a couple parts them all the same.
      {&NpcManager::QuitHate, RelationKind::couple, RelationKind::none, "断仇"},
      {&NpcManager::QuitFrind, RelationKind::friend_, RelationKind::none, "断交"},
  };
  for (const auto& c : cases) {
    SetUp();
    NpcInfo& a = Person(1, 30, 0);
    NpcInfo& b = Person(2, 28, 1);
    a.sceneId = 6;
    // The relation is stored as 2 to 1 while the change is asked for as 1 to 2. It must find that
    // same record whatever the order, so one record remains and its affinity of 777 is kept.
    Relation(2, 1, 777, c.before);
    (sim.*c.change)(a, b);
    EXPECT_EQ(KindOf(1, 2), c.after) << c.word;
    EXPECT_EQ(NpcRelativeNet::GetNpcRelative(1, 2)->relatValue, 777);
    EXPECT_EQ(NpcRelativeNet::GetSaveData()->NpcRelatives.size(), 1u);
    const auto entries = Entries(a);
    ASSERT_EQ(entries.size(), 1u) << c.word;
    // Both people get the identical entry, not a mirrored one: B's copy also names A first and
    // gives A's place.
    EXPECT_EQ(Entries(b), entries);
    EXPECT_EQ(entries[0].kind, c.word);
    EXPECT_EQ(entries[0].sceneId, 6) << "A's place";
    EXPECT_EQ(entries[0].idA, 1);
    EXPECT_EQ(entries[0].idB, 2);
  }
}

// No relation exists beforehand, so the spar has to create one, and its affinity is exactly the
// match bonus. The entry names the NPC first because the NPC is the first argument.
TEST_F(RelationsTest, ASparIsRewardedWithABookEachBeforeTheFight) {
  NpcInfo& npc = Person(2, 30);
  NpcInfo& player = Person(1, 25);
  GlobalData::Data.Heros = {1};
  sim.MathOver(npc, player);
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(1, 2)->relatValue, EnvironmentSetting::NpcMatchAddValue);
  EXPECT_EQ(Kinds(npc), std::vector<std::string>{"切磋"});
  EXPECT_EQ(Entries(player), Entries(npc));
  EXPECT_EQ(Entries(npc)[0].idA, 2);
  EXPECT_EQ(CountOf(Hero(1), 16), 1) << "the player's book waits in the bag";
}

class IntimacyTest : public ClockFixture {
 protected:
  // Tests call this again for each row, and the pointers must then be set anew because they belong
  // to the world just built. The woman gets scene 9 so that her place can be told from the
  // player's in the entries.
  void SetUp() override {
    ClockFixture::SetUp();
    player = &Person(1, 30, 0);
    woman = &Person(2, 25, 1);
    woman->sceneId = 9;
    GlobalData::Data.Heros = {1};
  }
  NpcInfo* player = nullptr;
  NpcInfo* woman = nullptr;
};

// A roll of 10 begins a pregnancy and 11 does not; it sets the last number of the state to 10 and
// leaves the others, as in 3#0#0#0 becoming 3#0#0#10. The rows without rolls, age 41 and a last
// number of 7, must be turned down before chance is consulted.
TEST_F(IntimacyTest, APregnancyBeginsOnlyOnALowRollForAWomanWhoCanConceive) {
  struct Case {
    int age;
    const char* state;
    std::vector<int> rolls;
    const char* after;
  };
  const Case cases[] = {
      {25, "0#0#0#0", {10}, "0#0#0#10"}, {25, "3#0#0#0", {0}, "3#0#0#10"}, {25, "0#0#0#0", {11}, "0#0#0#0"},
      {40, "0#0#0#0", {0}, "0#0#0#10"},  {41, "0#0#0#0", {}, "0#0#0#0"},   {25, "0#0#0#7", {}, "0#0#0#7"},
  };
  for (const auto& c : cases) {
    SetUp();
    woman->Age = c.age;
    woman->State = c.state;
    ExpectRolls(c.rolls);
    sim.Fuck(*player, *woman, true);
    ExpectAllRollsTaken();
    EXPECT_EQ(woman->State, c.after) << c.age << " " << c.state;
    EXPECT_EQ(Kinds(*player), std::vector<std::string>{"繁衍"});
    const auto hers = Entries(*woman);
    // The expectation is read from the row itself: a changed state means a pregnancy, which adds a
    // second entry after the one for the act. That entry names the woman first.
    const bool pregnant = std::string(c.after) != c.state;
    ASSERT_EQ(hers.size(), pregnant ? 2u : 1u) << c.age << " " << c.state;
    if (pregnant) {
      EXPECT_EQ(hers[1].kind, "怀孕");
      EXPECT_EQ(hers[1].idA, 2);
      EXPECT_EQ(hers[1].idB, 1);
      EXPECT_EQ(hers[1].sceneId, 1) << "the first person's place";
    }
  }
}

TEST_F(IntimacyTest, AShamingIsRecordedAndNeverBeginsAPregnancyAndSameSexEndsAfterTheRecord) {
  NpcInfo& man = Person(3, 30, 0);
  // No chance is even rolled, whichever of the two shames the other.
  ExpectRolls({});
  // A false last argument records a shaming instead of the ordinary entry. Both orders are tried,
  // since the woman may be either argument.
  sim.Fuck(*woman, *player, false);
  sim.Fuck(*player, *woman, false);
  EXPECT_EQ(Kinds(*player), (std::vector<std::string>{"欺辱", "欺辱"}));
  EXPECT_EQ(Entries(*player)[0].idA, 2) << "the first person shames the second";
  EXPECT_EQ(Kinds(*woman), (std::vector<std::string>{"欺辱", "欺辱"})) << "no 怀孕 entry";
  EXPECT_EQ(woman->State, "0#0#0#0");
  // The pair of one sex still gets its entry, but the deed stops before the roll. The empty script
  // set above covers this call too.
  sim.Fuck(*player, man, true);
  ExpectAllRollsTaken();
  EXPECT_EQ(Kinds(man), std::vector<std::string>{"繁衍"});
}

// One person under 18 is enough to stop the deed, whichever of the two it is and whichever value
// the last argument has. It must stop before anything is recorded, rolled or changed in the state.
TEST_F(IntimacyTest, NothingAtAllHappensWithAnyoneUnder18) {
  for (auto [playerAge, womanAge] : {std::pair{30, 17}, {17, 25}, {16, 16}}) {
    SetUp();
    player->Age = playerAge;
    woman->Age = womanAge;
    ExpectRolls({});
    sim.Fuck(*player, *woman, true);
    sim.Fuck(*woman, *player, false);
    ExpectAllRollsTaken();
    EXPECT_TRUE(player->Experience.empty());
    EXPECT_TRUE(woman->Experience.empty());
    EXPECT_EQ(woman->State, "0#0#0#0");
  }
}

// An affinity of 9000 and an existing friendship do not help: the age check stands in the deed
// itself, so it holds for any caller.
TEST_F(RelationsTest, NobodyUnder18IsMarriedWhoeverAsks) {
  for (auto [ageA, ageB] : {std::pair{17, 30}, {30, 17}, {16, 16}}) {
    SetUp();
    NpcInfo& a = Person(1, ageA, 0);
    NpcInfo& b = Person(2, ageB, 1);
    Relation(1, 2, 9000, RelationKind::friend_);
    sim.MakeMarry(a, b);
    EXPECT_EQ(KindOf(1, 2), RelationKind::friend_) << ageA << " " << ageB;
    EXPECT_TRUE(a.Experience.empty());
    EXPECT_TRUE(b.Experience.empty());
  }
  // Ids 3 and 4 are new to the world left by the last row and have no relation, so the marriage
  // also has to create one.
  NpcInfo& a = Person(3, 18, 0);
  NpcInfo& b = Person(4, 18, 1);
  sim.MakeMarry(a, b);
  EXPECT_EQ(KindOf(3, 4), RelationKind::couple) << "18 is old enough";
}

TEST_F(RelationsTest, OnlyAnAdultWomanWhoIsNotExpectingCanConceive) {
  struct Case {
    int sex, age;
    const char* state;
    bool can;
  };
  const Case cases[] = {{1, 18, "0#0#0#0", true},  {1, 40, "2#1#0#0", true},  {1, 17, "0#0#0#0", false},
                        {1, 41, "0#0#0#0", false}, {1, 30, "0#0#0#1", false}, {0, 30, "0#0#0#0", false}};
  // The person is a plain local value that is never registered, so the answer rests on sex, age
  // and state alone. Ages 18 to 40 pass, and of the state just the last number counts against it:
  // 2#1#0#0 is no obstacle.
  for (const auto& c : cases) {
    NpcInfo npc;
    npc.Sex = c.sex;
    npc.Age = c.age;
    npc.State = c.state;
    EXPECT_EQ(sim.PPPOrNot(npc), c.can) << c.sex << " " << c.age << " " << c.state;
  }
}

TEST_F(RelationsTest, TheInvitationGathersFamilyAndFriendsAtHomeButNoEnemies) {
  Person(1, 30);
  // Person 5 is in the team as well as a friend, and is brought home like the others.
  GlobalData::Data.Heros = {1, 5};
  const std::pair<int, RelationKind> relatives[] = {{2, RelationKind::friend_}, {3, RelationKind::enemy},
                                                    {4, RelationKind::parent},  {5, RelationKind::friend_},
                                                    {6, RelationKind::none},    {7, RelationKind::couple}};
  for (auto [id, kind] : relatives) {
    NpcInfo& npc = Person(id, 30);
    // Everyone starts at the same place, scene 8 and spot 2, so those who were not invited can be
    // recognised by not having moved.
    npc.sceneId = 8;
    npc.scenePotId = 2;
    Relation(id, 1, 0, kind);
  }
  sim.InviteFriend();
  for (auto [id, kind] : relatives) {
    const auto npc = NpcInfoListMg::GetNpcInfo(id);
    // Friends, kin and spouses come; an enemy stays away, and so does person 6, who has a relation
    // record but of no kind.
    const bool moved = kind != RelationKind::enemy && kind != RelationKind::none;
    EXPECT_EQ(npc->sceneId, moved ? GlobalData::HomeSceneId : 8) << id;
    EXPECT_EQ(npc->scenePotId, moved ? 5 : 2) << id;
    EXPECT_TRUE(npc->Experience.empty());
  }
}

}  // namespace
}  // namespace xh::testing_clock

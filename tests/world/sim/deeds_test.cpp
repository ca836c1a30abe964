/*
 * Runs the monthly deeds of single people: choosing a target from the pools, carrying out a deed
 * towards someone, and the bands of a roll that decide which deed is tried. Tests place people by
 * scene and alignment, fill the pools afterwards, script the rolls, and then read affinity, place
 * and life records. Deeds between ordinary people take effect at once, while those aimed at the
 * player are queued as approaches. Age limits are checked both when a target is chosen and in the
 * deed itself.
 */
#include "world/sim/sim_fixture.h"

namespace xh::testing_sim {
namespace {

using Targets = SimTest;
using Deeds = SimTest;

TEST_F(Targets, TalkPicksTheBestScoreAndTheEarlierOfEqualOnes) {
  NpcInfo& a = Person(20, 0, 1, 5);
  NpcInfo& plain = Person(50, 0, 6, 5);  // first admitted: taken although it scores little
  NpcInfo& twinA = Person(22, 1, 2, 5);  // different sex, close in age, same alignment
  NpcInfo& twinB = Person(22, 1, 2, 5);
  Person(30, 1, 2, 6);                  // another scene
  NpcInfo& child = Person(7, 1, 2, 5);  // too young to be chosen
  FillPools();

  // A chosen person leaves the talk pool, so repeated calls walk down the ranking: the two equal
  // ones in registry order, then the poor match, then nobody.
  EXPECT_EQ(sim.ChooseTalkTarget(a).get(), &twinA);
  EXPECT_EQ(sim.ChooseTalkTarget(a).get(), &twinB);
  EXPECT_EQ(sim.ChooseTalkTarget(a).get(), &plain);
  EXPECT_EQ(sim.ChooseTalkTarget(a), nullptr);
  // Scoring leaves a plain record with every scored candidate, and none with the child.
  const auto rel = NpcRelativeNet::GetNpcRelatives(a.Id);
  // Three records, for the twins and the low scorer: the person in another scene and the child
  // were dropped before scoring.
  EXPECT_EQ(rel.size(), 3u);
  for (const auto& r : rel) EXPECT_EQ(r->relation, RelationKind::none);
  // Chosen to talk to, still there to be insulted.
  EXPECT_EQ(sim.ChooseFuckTarget(a).get(), &plain);
  (void)child;
}

// An affinity of 1 is already enough to be liked, and an attack limit includes its own value:
// -2000 meets a limit of -2000, while -1999 does not.
TEST_F(Targets, PlayAndVisitsTakeOnlyLikedPeopleAndAttacksOnlyDislikedAdults) {
  NpcInfo& a = Person(30, 0, 1, 5);
  NpcInfo& friendHere = Person(30, 0, 1, 5);
  NpcInfo& friendAway = Person(30, 0, 1, 6);
  NpcInfo& friendInJail = Person(30, 0, 1, GlobalData::JailSceneId);
  NpcInfo& foeHere = Person(30, 0, 6, 5);
  NpcInfo& youngFoeHere = Person(15, 0, 6, 5);
  NpcInfo& foeAway = Person(30, 0, 6, 7);
  NpcInfo& mildFoeAway = Person(30, 0, 6, 7);
  for (NpcInfo* f : {&friendHere, &friendAway, &friendInJail}) NpcRelativeNet::SetRelatValue(a.Id, f->Id, 1);
  for (NpcInfo* f : {&foeHere, &youngFoeHere, &foeAway}) NpcRelativeNet::SetRelatValue(a.Id, f->Id, -2000);
  NpcRelativeNet::SetRelatValue(a.Id, mildFoeAway.Id, -1999);
  FillPools();

  EXPECT_EQ(sim.ChoosePlayTarget(a).get(), &friendHere);
  // The friend in the other scene is liked too, but playing needs somebody in the same scene who
  // is still in the pool.
  EXPECT_EQ(sim.ChoosePlayTarget(a), nullptr);
  Random::Script({0});
  EXPECT_EQ(sim.ChooseMoveTarget_good(a).get(), &friendAway);  // the only one: the jailed friend is left out
  Random::Script({0});
  EXPECT_EQ(sim.ChooseAttackTaegt(a, -1, true).get(), &foeHere);  // the 15-year-old is never attacked
  Random::Script({1});
  // Both adult foes in scene 7 pass a limit of -1, so the roll of 1 takes the second. With -2000
  // only the first is left.
  EXPECT_EQ(sim.ChooseAttackTaegt(a, -1, false).get(), &mildFoeAway);
  EXPECT_EQ(sim.ChooseAttackTaegt(a, -2000, false).get(), &foeAway);
}

TEST_F(Deeds, SomebodyAloneHasANothingMonth) {
  NpcInfo& a = Person(30, 0, 6, 5);
  FillPools();
  Random::Script({0});
  sim.IntimateAction(a);
  Random::Script({0});
  sim.HostileAction(a);
  EXPECT_EQ(Kinds(a), (std::vector<std::string>{"无事", "无事"}));
}

// The actor goes to the player's scene and spot and affinity stays at 0, since the outcome waits
// for the player. Three of the deeds are written for both sides at once; a match leaves no entry
// yet.
TEST_F(Deeds, DeedsAimedAtThePlayerWaitAsApproaches) {
  NpcInfo& pc = Person(30, 1, 0, 10);
  pc.scenePotId = 103;
  GlobalData::Data.Heros = {pc.Id};
  const struct {
    void (NpcManager::*deed)(NpcInfo&, NpcInfo&);
    const char* approach;
    std::vector<std::string> pcKinds;
  } cases[] = {
      {&NpcManager::SayHello, "亲近", {"寒暄"}},
      {&NpcManager::SayFuck, "羞辱", {"羞辱"}},
      {&NpcManager::Damage, "袭击", {"袭击"}},
      {&NpcManager::Match, "切磋", {}},
  };
  for (const auto& c : cases) {
    pc.Experience.clear();
    sim.npcHeroRelativeActionMg.Clear();
    // A new actor starts in scene 5 with no affinity, so a move or a change left by the previous
    // case cannot hide a failure.
    NpcInfo& a = Person(30, 0, 6, 5);
    (sim.*c.deed)(a, pc);
    EXPECT_EQ(Affinity(a, pc), 0) << c.approach;
    EXPECT_EQ(a.sceneId, 10);
    EXPECT_EQ(a.scenePotId, 103);
    EXPECT_EQ(sim.npcHeroRelativeActionMg.RelativeActions[a.Id], std::vector<std::string>{c.approach});
    EXPECT_EQ(Kinds(pc), c.pcKinds);
    EXPECT_EQ(Kinds(a), c.pcKinds);
  }
  // An attack is written where the attacker stood before it went to the player.
  pc.Experience.clear();
  NpcInfo& attacker = Person(30, 0, 6, 5);
  sim.Damage(attacker, pc);
  // Scene 5, spot 51 is where the attacker began, though it stands at the player's place by now:
  // the entry's place must be taken before the move.
  EXPECT_NE(pc.Experience.find(",5:51,"), std::string::npos) << pc.Experience;
}

TEST_F(Deeds, DeedsBetweenPeopleChangeAffinityAtOnce) {
  const struct {
    void (NpcManager::*deed)(NpcInfo&, NpcInfo&);
    int change;
    const char* kind;
  } cases[] = {
      {&NpcManager::SayHello, 500, "寒暄"},
      {&NpcManager::SayFuck, -500, "羞辱"},
      {&NpcManager::Damage, -3000, "袭击"},
      {&NpcManager::Match, 1000, "切磋"},
  };
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, 6, 5);
    NpcInfo& b = Person(30, 0, 6, 6);
    (sim.*c.deed)(a, b);
    EXPECT_EQ(Affinity(a, b), c.change) << c.kind;
    EXPECT_EQ(Kinds(a), std::vector<std::string>{c.kind});
    ASSERT_FALSE(Kinds(b).empty());
    EXPECT_EQ(Kinds(b).front(), c.kind);  // an attack's wound may write more after it
    // Unlike a deed aimed at the player, this one does not move the actor to the other person's
    // scene.
    EXPECT_EQ(a.sceneId, 5);
  }
  NpcInfo& a = Person(30, 0, 6, 5);
  NpcInfo& b = Person(30, 0, 6, 5);
  // A match also leaves both sides holding item 16.
  sim.Match(a, b);
  EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(a), 16, 1));
  EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(b), 16, 1));
}

TEST_F(Deeds, VisitsMoveTheVisitorAndAreWrittenInItsRecordOnly) {
  NpcInfo& a = Person(30, 0, 6, 5);
  NpcInfo& b = Person(30, 0, 6, 8);
  sim.GoForDamage(a, b);
  EXPECT_EQ(a.sceneId, 8);
  EXPECT_EQ(a.scenePotId, 81);
  EXPECT_EQ(Kinds(a), std::vector<std::string>{"寻仇"});
  EXPECT_TRUE(Kinds(b).empty());
  const auto latest = ExperienceCoverTool::GetLatestExperience(a.Experience);
  ASSERT_TRUE(latest);
  // The second field of an entry holds the people, the actor before the target.
  EXPECT_EQ((*latest)[1], std::to_string(a.Id) + ":" + std::to_string(b.Id));
}

TEST_F(Deeds, ShamingIsKeptAmongAdults) {
  NpcInfo& teen = Person(17, 0, 6, 5);
  NpcInfo& adult = Person(30, 0, 1, 5);
  FillPools();
  EXPECT_EQ(sim.ChooseFuckTarget(teen), nullptr);
  EXPECT_EQ(sim.ChooseFuckTarget(adult), nullptr);
  // The deed refuses on its own as well, so calling it without going through the choice still
  // changes nothing for someone of 17.
  sim.SayFuck(adult, teen);
  EXPECT_TRUE(Kinds(teen).empty());
  EXPECT_EQ(Affinity(adult, teen), 0);
  Random::Script({0});
  sim.HostileAction(teen);
  EXPECT_EQ(Kinds(teen), std::vector<std::string>{"无事"});
  EXPECT_TRUE(Kinds(adult).empty());
}

TEST_F(Deeds, AYoungActorsProcreationBandRollsAgain) {
  NpcInfo& teen = Person(17, 0, 6, 5);
  FillPools();
  // At 17 the rolls 96 and 100 both fall in the band closed to the actor and are thrown again; 95
  // lies below it and, with nobody around, ends as an empty month.
  Random::Script({96, 100, 95});
  sim.IntimateAction(teen);
  EXPECT_EQ(Kinds(teen), std::vector<std::string>{"无事"});
}

TEST_F(Deeds, AYoungActorNeitherAttacksNorActsForItself) {
  NpcInfo& a = Person(15, 0, 6, 5);
  NpcInfo& foe = Person(30, 0, 6, 5);
  NpcRelativeNet::SetRelatValue(a.Id, foe.Id, -3000);
  FillPools();
  Random::Script({20, 0});  // the attack band, then the draw of the only foe
  sim.HostileAction(a);
  EXPECT_EQ(Kinds(a), std::vector<std::string>{"无事"});
  EXPECT_TRUE(Kinds(foe).empty());
  EXPECT_EQ(Affinity(a, foe), -3000);
}

// The rolls sit on the edges of the bands: up to 34 nothing happens, 35 to 59 is the hunt, 60 to
// 94 is work, and 100 writes no entry at all.
TEST_F(Deeds, ARollOfAHundredAfterNoPurchaseOrStudyLeavesNoTrace) {
  NpcInfo& a = Person(30, 0, 6, 5);
  Random::Script({100});
  sim.PersonalAction(a);
  EXPECT_TRUE(a.Experience.empty());
  const struct {
    int roll;
    const char* kind;
  } bands[] = {{34, "无事"}, {35, "打野"}, {59, "打野"}, {60, "工作"}, {94, "工作"}};
  for (const auto& band : bands) {
    a.Experience.clear();
    a.Gold = 0;  // the hunt's pay would buy gear next time
    Random::Script({band.roll});
    sim.PersonalAction(a);
    EXPECT_EQ(Kinds(a), std::vector<std::string>{band.kind}) << band.roll;
  }
}

// The same second roll of 0 means a find with three pieces and a loss with eleven, because a bag
// that full skips the draw between outcomes. With three pieces, 1 is a loss, which takes a third
// roll, and 2 is a mishap.
TEST_F(Deeds, TheAccidentBandLosesGearFromAFullBag) {
  const struct {
    int pieces;
    std::vector<int> rolls;  // the band, then the accident's own draws
    const char* kind;
  } cases[] = {
      {11, {95, 0}, "遗失"},  // more than ten pieces: always a loss
      {3, {99, 0}, "奇遇"},   // else a draw: a find
      {3, {95, 1, 2}, "遗失"},
      {3, {95, 2}, "意外"},
  };
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, 6, 5);
    for (int i = 0; i < c.pieces; ++i) Knapsack::AddItem(Hero(a), 20, 1, -1);
    Random::Script(c.rolls);
    sim.PersonalAction(a);
    EXPECT_EQ(Kinds(a), std::vector<std::string>{c.kind}) << c.pieces << " " << c.rolls[1];
  }
}

}  // namespace
}  // namespace xh::testing_sim

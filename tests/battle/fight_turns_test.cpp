/*
 * Checks the order of battle: bars fill, ready fighters queue, one turn is open at a time, and the
 * battle pauses until that turn ends. Tests replace the enemy's AI or the player's turn with a
 * hook, then queue fighters with Ready or let the bars fill, and run frames. A skill in progress
 * is an execution counted against the turn number that OpenTurn gives, with 0 meaning no turn.
 * Later tests cover how a battle is decided, shown and left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "battle/fight_fixture.h"
#include "battle/ports.h"
#include "core/scene_jump.h"

namespace xh::testing_battle {
namespace {

class Turns : public BattleTest {
 protected:
  /// Each AI turn as (fighter, battle time).
  std::vector<std::pair<std::string, double>> turns;
  // The hook begins no execution, so each recorded turn closes as soon as it has been noted.
  void Record() {
    enemyTurn = [this](Hero* h) { turns.emplace_back(h->HeroInfo->Name, Time::time()); };
  }
  // Gives the battle time of the first recorded turn, or -1 when the fighter never acted.
  double FirstTurn(const std::string& name) const {
    for (const auto& [n, t] : turns)
      if (n == name) return t;
    return -1;
  }
};

// Speed 4000 fills a bar in 1 s and 2000 in about 2 s, while 8000 is capped at 4000 and also takes
// 1 s. Speed 0 must be left out of the division and gives no turn.
TEST_F(Turns, ABarFillsInFourThousandOverSpeedSecondsAndNeverAtSpeedZero) {
  Record();
  FightManager& fm =
      Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "快", 100, 4000, {0}), Fighter(0, "中", 100, 2000, {2}),
                                              Fighter(0, "慢", 100, 8000, {4}), Fighter(0, "停", 100, 0, {12})});
  Frames(4.5);
  // The bar reads the effective speed; a turn waits a frame behind each fighter queued before it.
  const auto fill = [&](int i) { return 4000.0 / std::min(EffectiveAttributes(fm.HeroList2[size_t(i)])->Speed, 4000); };
  ASSERT_GT(EffectiveAttributes(fm.HeroList2[1])->Speed, 2000 - 1);
  // Allows one fixed step for the bar and three frames for the fighters that may be ahead in the
  // queue.
  const double slack = Time::kFixedStep + 3.0 / 60;
  EXPECT_NEAR(FirstTurn("快"), fill(0), slack);
  EXPECT_NEAR(fill(0), 1.0, 1e-9);
  EXPECT_NEAR(FirstTurn("中"), fill(1), slack);
  EXPECT_NEAR(FirstTurn("慢"), 1.0, slack) << "speed above the cap fills no faster";
  EXPECT_EQ(FirstTurn("停"), -1);
  int fast = 0;
  for (const auto& [n, t] : turns) fast += n == "快";
  // In 4.5 s a bar of 1 s fills at about 1, 2, 3 and 4 s, which leaves half a second of margin.
  EXPECT_EQ(fast, 4) << "a turn that does nothing costs no battle time";
}

// The fall comes after queueing, so the check has to happen when the turn would start. One frame
// drops the fallen fighter and the next serves the one behind it.
TEST_F(Turns, AQueuedFighterThatFellIsDroppedWithoutATurnAndThePauseGoesAtOnce) {
  Record();
  FightManager& fm =
      Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "甲", 100, 0, {0}), Fighter(0, "乙", 100, 0, {2})});
  Hero* a = fm.HeroList2[0];
  Hero* b = fm.HeroList2[1];
  fm.Ready(a);
  fm.Ready(b);
  a->IsDie = true;
  Frame();
  EXPECT_TRUE(turns.empty());
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_EQ(fm.HeroReady, (std::vector<Hero*>{b}));
  Frame();
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].first, "乙");
  EXPECT_TRUE(fm.HeroReady.empty());
}

// An exception in an AI must not leave the pause on, because the bars would then never fill again.
TEST_F(Turns, AnAiTurnThatFailsIsReportedAndStillEnds) {
  enemyTurn = [](Hero*) { throw std::runtime_error("坏掉的自动操作"); };
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "甲", 100, 0, {0})});
  fm.Ready(fm.HeroList2[0]);
  Frame();
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_TRUE(fm.HeroReady.empty());
}

TEST_F(Turns, CooldownsFallAtEachOfTheFightersOwnTurnStarts) {
  std::vector<int> seen;
  auto wolf = Fighter(0, "狼", 100, 0, {0});
  // The record starts with a cooldown of 5, so the 0 seen after set-up shows that it was cleared.
  wolf->Skills->push_back(std::make_shared<SimpleSkill>(1, 1, 5));
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {wolf, Fighter(0, "狼", 100, 0, {2})});
  Hero* first = fm.HeroList2[0];
  Hero* second = fm.HeroList2[1];
  EXPECT_EQ(first->HeroInfo->Skills->front()->CD, 0) << "set-up clears cooldowns";
  EXPECT_NE(first->HeroInfo->Skills->front(), wolf->Skills->front()) << "every enemy unit has its own entries";
  EXPECT_EQ(second->HeroInfo->Skills->size(), 0u);
  // Reads the cooldown inside the turn, which is after the turn's start has lowered it.
  enemyTurn = [&](Hero* h) {
    if (h == first) seen.push_back(h->HeroInfo->Skills->front()->CD);
  };
  // A cooldown of 2 reads 1 in the first turn, 0 in the second and stays at 0 in the third. The
  // other fighter's turns in between do not lower it, or the first reading after them would
  // already differ.
  first->HeroInfo->Skills->front()->CD = 2;  // just used
  for (int i = 0; i < 3; ++i) {
    fm.Ready(first);
    fm.Ready(second);
    Frames(0.1);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 0})) << "usable again at its second turn after the use";
}

// Follows two executions of one turn, ended one by one, with the second fighter waiting in the
// queue. The turn must survive the first end, close on the second, and not be confused with the
// turn that follows.
TEST_F(Turns, ATurnEndsWhenItsLastExecutionEndsAndOnlyThen) {
  std::vector<uint64_t> running;
  // The hook is installed before the fight exists and reaches it through this pointer, which is
  // filled before the first frame runs a turn.
  FightManager* fm = nullptr;
  enemyTurn = [&](Hero*) {
    running.push_back(fm->BeginExecution(fm->OpenTurn()));
    running.push_back(fm->BeginExecution(fm->OpenTurn()));  // a recast
    fm->BeginExecution(0);                                  // a nested skill counts against no turn
  };
  fm = &Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "甲", 100, 0, {0}), Fighter(0, "乙", 100, 0, {2})});
  Hero* a = fm->HeroList2[0];
  fm->Ready(a);
  fm->Ready(fm->HeroList2[1]);
  Frame();
  ASSERT_EQ(running.size(), 2u);
  ASSERT_NE(running[0], 0u);
  EXPECT_EQ(running[0], running[1]);
  // Ending number 0 must not lower the count of the open turn, which still has two executions.
  fm->EndExecution(0);
  fm->EndExecution(running[0]);
  Frames(0.2);
  EXPECT_TRUE(GlobalData::ActionPause) << "one execution of the turn still runs";
  EXPECT_EQ(fm->HeroReady.front(), a);
  EXPECT_EQ(running.size(), 2u);

  fm->EndExecution(running[1]);
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_EQ(fm->HeroReady.size(), 1u);
  // The old number no longer matches an open turn; counting it anyway would drop the second
  // fighter from the queue without a turn.
  fm->EndExecution(running[1]);  // a stray end of an old turn ends nothing
  EXPECT_EQ(fm->HeroReady.size(), 1u);
  Frame();
  EXPECT_EQ(running.size(), 4u) << "the next fighter's turn";
  // A new number for each turn is what lets a late end be told apart from a current one.
  EXPECT_NE(running[2], running[0]);
  fm->ActionCallBack();
  fm->ActionCallBack();  // a second call for the same turn changes nothing
  EXPECT_TRUE(fm->HeroReady.empty());
  EXPECT_FALSE(GlobalData::ActionPause);
}

// The summon's passive is over the moment it begins. If it counted against the summoner's turn,
// the count would fall back to zero in the middle of the AI, and the skill begun next would get
// turn 0.
TEST_F(Turns, AnAiTurnStaysOpenUntilItsAiIsDoneThoughASummonsPassiveEndsAtOnce) {
  FightManager* fm = nullptr;
  uint64_t after = 0;
  enemyTurn = [&](Hero* h) {
    auto imp = Fighter(0, "小鬼", 30, 0, {5});
    imp->Skills->push_back(std::make_shared<SimpleSkill>(50, 1, 0));  // a passive without steps
    fm->AddHeroInFighting(imp, h, 1);
    after = fm->BeginExecution(fm->OpenTurn());
  };
  fm = &Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  fm->Ready(fm->HeroList2[0]);
  Frame();
  ASSERT_NE(after, 0u) << "the skill after the summon still belongs to the turn";
  EXPECT_TRUE(GlobalData::ActionPause);
  EXPECT_EQ(fm->HeroReady.size(), 1u);
  fm->EndExecution(after);
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_TRUE(fm->HeroReady.empty());
}

// The summon stands on the player's side, yet its turn goes to its own AI; being a teammate does
// not decide who gives the commands.
TEST_F(Turns, PlayerTurnsOpenTheCommandPathAndSummonsActByTheirAi) {
  std::vector<std::string> player, ai;
  FightManager* fm = nullptr;
  OnPlayerTurn = [&](Hero* h) {
    player.push_back(h->HeroInfo->Name);
    // Beginning and ending an execution at once closes the player's turn, since nothing else is
    // counted against it.
    fm->EndExecution(fm->BeginExecution(fm->OpenTurn()));
  };
  fm = &Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm->HeroList[0];
  auto imp = Fighter(0, "小鬼", 30, 0, {5});
  Hero* summoned = fm->AddHeroInFighting(imp, me, 1);
  summoned->ai = std::make_unique<Scripted>([&](Hero* h) { ai.push_back(h->HeroInfo->Name); });
  EXPECT_TRUE(fm->IsTeammate(summoned));
  fm->Ready(summoned);
  fm->Ready(me);
  Frames(0.1);
  EXPECT_EQ(ai, (std::vector<std::string>{"小鬼"}));
  EXPECT_EQ(player, (std::vector<std::string>{"我"}));
  EXPECT_FALSE(GlobalData::ActionPause);
}

// Also looks at the turn after the summon was set up: its number and the acting fighter must still
// be the summoner's, not replaced by those of the passive.
TEST_F(Turns, ASummonsPassivesBelongToItsSetUpAndNeitherHoldNorEndTheTurnThatCalledIt) {
  // Skill 50 is a passive without steps: it is over as soon as it begins.
  FightManager* fm = nullptr;
  uint64_t held = 0;
  enemyTurn = [&](Hero* h) {
    auto imp = Fighter(0, "小鬼", 30, 0, {5});
    imp->Skills->push_back(std::make_shared<SimpleSkill>(50, 1, 0));
    fm->AddHeroInFighting(imp, h, 1);
    held = fm->BeginExecution(fm->OpenTurn());
  };
  fm = &Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "召唤者", 100, 0, {0})});
  Hero* summoner = fm->HeroList2[0];
  fm->Ready(summoner);
  Frame();
  ASSERT_NE(held, 0u) << "the summoner's own skill still counts against its turn";
  EXPECT_EQ(fm->OpenTurn(), held);
  EXPECT_EQ(fm->CurrHero, summoner);
  fm->EndExecution(held);
  EXPECT_EQ(fm->OpenTurn(), 0u);
  EXPECT_TRUE(fm->HeroReady.empty());
  EXPECT_FALSE(GlobalData::ActionPause);
}

// The player falls while an enemy execution is open. Neither its late end nor another Ready may
// lift the pause: the mask shows first, and the result panel comes between 0.5 and 1.1 s.
TEST_F(Turns, OnceDecidedTheBattleStandsStillThroughALateEndAndShowsItsResultAfterASecond) {
  uint64_t turn = 0;
  FightManager* fm = nullptr;
  enemyTurn = [&](Hero*) { turn = fm->BeginExecution(fm->OpenTurn()); };
  fm = &Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm->HeroList[0];
  Hero* enemy = fm->HeroList2[0];
  fm->Ready(enemy);
  Frame();
  fm->SetHeroGetHurt(enemy, me, 100);  // exactly 0 HP is a fall
  EXPECT_TRUE(me->IsDie);
  EXPECT_TRUE(fm->Decided());
  EXPECT_FALSE(GlobalData::FightResult);
  fm->EndExecution(turn);
  fm->Ready(me);
  Frames(0.5);
  EXPECT_TRUE(GlobalData::ActionPause);
  EXPECT_TRUE(engine->Find("Mask"));
  EXPECT_FALSE(engine->Find("Over"));
  Frames(0.6);
  EXPECT_TRUE(engine->Find("Over"));
  EXPECT_TRUE(GlobalData::ActionPause);
  EXPECT_FALSE(GlobalData::FightResult);
}

// Damage of 150 against 100 HP fells each side, once with the player first and once with the enemy
// first. The outcome must not depend on which fall was handled last.
TEST_F(Turns, BothSidesFallingInOneActionIsAWinInEitherOrder) {
  for (const bool playerFirst : {true, false}) {
    FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
    Hero* me = fm.HeroList[0];
    Hero* enemy = fm.HeroList2[0];
    fm.SetHeroGetHurt(enemy, playerFirst ? me : enemy, 150);
    fm.SetHeroGetHurt(me, playerFirst ? enemy : me, 150);
    EXPECT_TRUE(GlobalData::FightResult) << playerFirst;
    Frames(1.2);
    EXPECT_TRUE(engine->Find("Over"));
    EXPECT_TRUE(GlobalData::FightResult);
    // The same player is set up again in the second round, so the records and team list of the
    // first are emptied.
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    GlobalData::Data.Heros.clear();
  }
}

TEST_F(Turns, LeavingForTheSceneHappensOnceAndKeepsTheOutcome) {
  int over = 0;
  BattlePorts::BattleOver = [&] { ++over; };
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  fm.FightWin();
  fm.OnClick_overPanel();
  // A second click on the panel must not report the end of the battle again.
  fm.OnClick_overPanel();
  EXPECT_EQ(over, 1);
  EXPECT_TRUE(GlobalData::FightResult);
  EXPECT_EQ(SceneJump::Instance().CurrScene, "w1");
  // The port outlives the test while its callback refers to a local counter, so it has to be
  // cleared before the test returns.
  BattlePorts::BattleOver = nullptr;
}

}  // namespace
}  // namespace xh::testing_battle

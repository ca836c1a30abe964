/*
 * Checks battle spots from their place in a point's list through the challenge to the reward or
 * loss afterwards. The fixture fills the static job, battle and spot tables with a tiny world, and
 * the tests steer the rest through globals: SceneBattle holds the spot at stake, FightResult the
 * outcome. A battle is not fought here; setting both before Open() stands for coming back from
 * one. The screen settles the outcome as it opens and clears SceneBattle, so the next opening has
 * nothing to settle.
 */
#include <gtest/gtest.h>

#include "battle/tables/battle_table.h"
#include "platform/io/random.h"
#include "scene_fixture.h"
#include "story/scene/battle_spot_panel.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_scene {
namespace {

// Owns the tables for one test. They are static, so whatever the constructor installs is taken out
// again in TearDown.
class SpotPanel : public SceneTest {
 protected:
  SpotPanel() {
    auto jobs = std::make_shared<JobList>();
    auto wolf = std::make_shared<Job>();
    wolf->JobId = 4, wolf->Name = "野狼";
    jobs->Jobs.push_back(wolf);
    JobInfo::Init(jobs);
    auto battles = std::make_shared<BattleList>();
    auto battle = std::make_shared<BattleInfo>();
    battle->BattleId = 7;
    auto spec = std::make_shared<HeroInfoSimple>();
    // The job id must match the job registered above, and the spots find this battle by its id 7.
    spec->Id = -2, spec->Name = "头狼", spec->JobId = 4;
    battle->Heros.push_back(spec);
    battles->Battles.push_back(battle);
    Battle::Init(battles);

    auto spots = std::make_shared<SceneBattleList>();
    // A reward reads as kind, amount range and chance: "gold:10-20:50" is 10 to 20 gold at a
    // chance of 50. The time of -1 means that no countdown is running, so the spot can be
    // challenged at once.
    wolves = Spot(1, "狼穴", -1, {"gold:10-20:50", "star:5-5:100"});
    wolves->Log = "群狼出没。";
    spots->SceneBattles = {wolves, Spot(2, "熊洞", 2, {}), Spot(3, "远处", -1, {})};
    // The third spot stands at another point of the same scene, to show that the list is filtered
    // by point.
    spots->SceneBattles.back()->ScenePotId = 2;
    SceneBattleInfoMg::Init(spots);

    GiveHeroes({1, 2});
    npcs = people.AddComponent<NpcManager>();
    NpcManager::Instance = npcs;
    // Replaces the real succession with a counter. The function holds a pointer to this fixture,
    // so it must be unset before the fixture is gone.
    WorldPorts::OpenSuccession = [this] { ++successions; };
  }
  // The base finishes first, while the tables are still in place for whatever it tears down.
  void TearDown() override {
    SceneTest::TearDown();
    NpcManager::Instance = nullptr;
    WorldPorts::OpenSuccession = nullptr;
    GlobalData::SceneBattle = nullptr;
    GlobalData::EnemyTeam.clear();
    SceneBattleInfoMg::Init(nullptr);
    Battle::Init(nullptr);
    JobInfo::Init(nullptr);
    Random::ClearScript();
  }
  // Each spot starts at point 1 of scene 1, fights battle 7 and refreshes after 3 months; the
  // caller varies the countdown and the rewards.
  static std::shared_ptr<SceneBattle> Spot(int id, const char* name, int time, std::vector<std::string> reward) {
    auto s = std::make_shared<SceneBattle>();
    s->SceneBattleId = id, s->Name = name, s->BattleId = 7, s->SceneId = 1, s->ScenePotId = 1, s->Time = time;
    s->RefreshTime = 3;
    s->Reward = std::move(reward);
    return s;
  }
  BattleObjectsPanel& Panel() { return *BattleObjectsPanel::Instance; }
  void Choose(const std::string& label) {
    // The label has to include its colour tags. Destroyed entries are passed over, since a rebuilt
    // list may still hold them. A missing label fails the test, but FAIL leaves this helper alone
    // and the caller runs on.
    for (const auto& b : List().Box->children())
      if (!b->Destroyed() && b->Child(0)->GetComponent<Text>()->text() == label) return TapObject(*b);
    FAIL() << label << " is not listed";
  }

  std::shared_ptr<SceneBattle> wolves;
  Object people{"People"};
  NpcManager* npcs = nullptr;
  int successions = 0;
};

TEST_F(SpotPanel, ThePointListsItsSpotsInRedAndTheirPanelTellsTheStoryTheDropsAndTheMonthsLeft) {
  Open();
  EXPECT_EQ(Listed(),
            (std::vector<std::string>{"<color=red>狼穴</color>", "<color=red>熊洞</color>", "沈月华", "韩松"}));
  Choose("<color=red>狼穴</color>");
  EXPECT_TRUE(Panel().Name->object().ShownInHierarchy());
  EXPECT_EQ(Panel().Name->text(), "狼穴");
  EXPECT_EQ(Panel().Content->text(),
            "<color=yellow>介绍</color>\n群狼出没。\n<color=yellow>掉落物品</color>\n"
            "金币(10-20)  掉落几率： 50\n星星(5-5)  掉落几率： 100\n");
  EXPECT_EQ(Panel().RefreshTime->text(), "");

  Choose("<color=red>熊洞</color>");
  // A spot without a text shows "略", and one without rewards keeps the heading with nothing under
  // it.
  EXPECT_EQ(Panel().Content->text(), "<color=yellow>介绍</color>\n略\n<color=yellow>掉落物品</color>\n");
  EXPECT_EQ(Panel().RefreshTime->text(), "距离下次刷新剩余2月");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SpotPanel, AChallengeBeforeTheCountdownHasRunOutIsRefusedAndAfterItStartsTheBattle) {
  Open();
  Choose("<color=red>熊洞</color>");
  TapObject(Panel().Button->object());
  EXPECT_TRUE(Toasted("未到刷新时间，不可挑战"));
  EXPECT_EQ(GlobalData::SceneBattle, nullptr);
  // A refusal must leave no trace: a spot or an enemy team left behind would look like a battle
  // under way.
  EXPECT_TRUE(GlobalData::EnemyTeam.empty());

  Choose("<color=red>狼穴</color>");
  Panel().Onclick();
  EXPECT_EQ(GlobalData::SceneBattle, wolves);
  ASSERT_EQ(GlobalData::EnemyTeam.size(), 1u);
  EXPECT_EQ(GlobalData::EnemyTeam[0]->Name, "头狼");
  GlobalData::SceneBattle = nullptr;  // the battle screen itself is another test's
}

TEST_F(SpotPanel, AWonSpotGivesItsRewardsInThePopupAndRestartsItsCountdown) {
  GlobalData::SceneBattle = wolves;
  GlobalData::FightResult = true;
  // Scripted draws make the drop exact: gold comes out at 14, within 10 to 20, and stars at 5, the
  // one amount that 5-5 allows.
  Random::Script({50, 14, 0});
  Open();
  EXPECT_TRUE(Panel().winpanel->ShownInHierarchy());
  EXPECT_EQ(Panel().ShowText->text(), "<color=yellow>你获得了</color>\n金币*14\n星星*5\n");
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(1)->Gold, 14);
  EXPECT_EQ(GlobalData::Data.Star, 5);
  // The countdown goes from -1 to the spot's RefreshTime of 3.
  EXPECT_EQ(wolves->Time, 3);
  EXPECT_EQ(GlobalData::SceneBattle, nullptr);
  Tap("SpotWinClose");
  EXPECT_FALSE(Panel().winpanel->ShownInHierarchy());

  // A duel or a story battle won gives nothing here.
  Open();
  // FightResult is still true at this second opening; the missing SceneBattle alone holds the
  // reward back.
  EXPECT_FALSE(Panel().winpanel->ShownInHierarchy());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SpotPanel, ALostSpotCostsThePlayerCharactersLifeAndALostDuelDoesNot) {
  GlobalData::FightResult = false;
  Open();
  // With no spot at stake a lost fight is harmless. The lookup that includes the dead is needed
  // for the same question further down, where the character has died.
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo_IncludeDie(1)->Die);

  GlobalData::SceneBattle = wolves;
  Open();
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo_IncludeDie(1)->Die);
  EXPECT_EQ(successions, 1);
  EXPECT_EQ(GlobalData::SceneBattle, nullptr);
  EXPECT_EQ(wolves->Time, -1) << "a loss leaves the countdown";
  EXPECT_EQ(Errors(), 0);
}

// The step's ret names the battle, 7, and its value holds the follow-up stories, which go into
// BattleResult unsplit. The message behind the step must not run, since the story has to wait for
// the outcome.
TEST_F(SpotPanel, AStoryBattleFightsTheEnemiesOfItsBattleAndStopsTheStory) {
  Stories(1, testing_screen::StoriesOf({{"fight", R"(<result type="BATTLE" ret="7" value="赢了#输了"/>)" +
                                                      testing_screen::Message("还在")}}));
  Open();
  StoryManager::Instance->StoryLoad("fight");
  ASSERT_EQ(GlobalData::EnemyTeam.size(), 1u);
  EXPECT_EQ(GlobalData::EnemyTeam[0]->Name, "头狼");
  EXPECT_EQ(GlobalData::EnemyTeam[0]->Level, 1);
  EXPECT_EQ(GlobalData::BattleResult, "赢了#输了");
  EXPECT_EQ(GlobalData::SceneBattle, nullptr) << "no spot is at stake";
  EXPECT_TRUE(Messages().empty() || Messages().back() != "还在");
}

}  // namespace
}  // namespace xh::testing_scene

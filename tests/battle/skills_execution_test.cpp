/*
 * Runs skills and battle items through an engine with a fake backend and a hand-driven clock, then
 * checks what they did to targets, log, cost and timing. Skill definitions are built as JSON text
 * whose steps name two test effects: one notes its calls in the fixture's `seen`, the other
 * throws. A test calls the manager, looks at what happened inside that call, and where time
 * matters runs frames until the routines have finished. The item tests put a catalogue and a
 * player's bag on top of the same stage. Registries, clock and random script are static, so the
 * fixtures fill them before the test body starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fight/battle_items.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/fake_backend.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {
namespace {

/// What the test effects saw: each call's parameter string, targets and cells, and when it ran.
struct StepSeen {
  std::string value;
  std::vector<Hero*> targets;
  std::vector<int> cells;
  double at = 0;
};
// The effects are registered by name and their methods are const, so a step reaches the running
// fixture's list and clock through these two pointers. Both must be set before a skill runs.
std::vector<StepSeen>* g_seen = nullptr;
const double* g_now = nullptr;

class RecordingStep : public ISkillEffect {
 public:
  // Targets and cells are copied at the moment of the call, so what a test reads later is what the
  // step saw then. A null `pots` leaves the cells empty.
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells pots) const override {
    StepSeen s{value, msg.Target, {}, *g_now};
    if (pots)
      for (const BlankObj& c : *pots) s.cells.push_back(c.index);
    g_seen->push_back(s);
  }
  void Check(std::string_view) const override {}
};

class ThrowingStep : public ISkillEffect {
 public:
  void SkillEffect(const std::string&, SkillMsg&, Cells) const override { throw SkillError("坏的一步"); }
  // Accepts any value, so the failure comes from running the step and not from this check.
  void Check(std::string_view) const override {}
};

// `property` is spliced in right after the name's closing quote, so it must be empty or begin with
// a comma, as in `, "CD": 2`. `steps` holds Step() texts joined by commas; an empty string gives a
// skill with no steps.
std::string SkillJson(int id, const std::string& name, const std::string& property, const std::string& steps) {
  return R"({"Property": {"Id": )" + std::to_string(id) + R"(, "Name": ")" + name + "\"" + property +
         R"(}, "Effect": {"effects": [)" + steps + "]}}";
}
std::string Step(float wait, const std::string& effect = "T_Step", const std::string& value = "") {
  return R"({"effectTime": )" + std::to_string(wait) + R"(, "value": ")" + value + R"(", "effect": ")" + effect + "\"}";
}

class SkillExecution : public ::testing::Test {
 protected:
  // The order counts: effects and definitions come first, the clock is set before the engine is
  // made, and the Instance pointers are read after the load of the screen whose components they
  // point to.
  SkillExecution() {
    g_seen = &seen;
    g_now = &now;
    RegisterSkillEffect("T_Step", std::make_unique<RecordingStep>());
    RegisterSkillEffect("T_Throw", std::make_unique<ThrowingStep>());
    // SkillTarget 0 in skill 21 means our own side, and SkillType 0 in skill 22 means passive. The
    // hit rate of 101 in skill 1 lets its test expect both targets without scripting a draw.
    const std::vector<Resources::Asset> assets = {
        {"1", "1.json", SkillJson(1, "普攻", R"(, "CD": 2, "HitRate": 101)", Step(0.1f))},
        {"20", "20.json", SkillJson(20, "快刀", R"(, "HitRate": 50)", Step(0.1f) + "," + Step(0.1f))},
        {"21", "21.json", SkillJson(21, "长吟", R"(, "SkillTarget": 0)", Step(1.5f))},
        {"22", "22.json", SkillJson(22, "反击", R"(, "SkillType": 0)", "")},
        {"23", "23.json", SkillJson(23, "坏招", "", Step(0.1f, "T_Throw") + "," + Step(0.1f))},
        {"24", "24.json", SkillJson(24, "召唤", R"(, "SkillTarget": 3)", Step(0.2f) + "," + Step(0.2f))},
        {"30", "30.json", SkillJson(30, "耗蓝", R"(, "Need": "Mp:10#Item:54")", "")},
        {"31", "31.json", SkillJson(31, "食尸", R"(, "Need": "Body#Mp:5")", "")},
    };
    SkillInfo::Load(assets, "SkillAssets");
    // The attribute pipeline reads each fighter's fate and race.
    auto fates = std::make_shared<FateList>();
    fates->Fates = {std::make_shared<Fate>()};
    FateInfo::Init(fates);
    auto races = std::make_shared<RaceList>();
    races->Races = {std::make_shared<Race>()};
    RaceInfo::Init(races);
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([this](std::string_view name) {
      auto root = std::make_unique<Object>(std::string(name));
      root->AddChild("fight")->Attach(std::make_unique<FightManager>(), false);
      root->AddChild("skills")->Attach(std::make_unique<SkillManager>(), false);
      root->AddChild("log")->Attach(std::make_unique<FightMessage>(), false);
      Object* mine = root->AddChild("mine");
      Object* theirs = root->AddChild("theirs");
      for (const char* n : {"甲", "乙"}) Figure(*mine, n);
      for (const char* n : {"丙", "丁"}) Figure(*theirs, n);
      return root;
    });
    engine->LoadScreenNow("Fight");
    manager = SkillManager::Instance.get();
    fight = FightManager::Instance.get();
    log = FightMessage::Instance.get();
    // Indices 0 and 1 are the player's side, 2 and 3 the other one. The tests pick their fighters
    // by these positions.
    for (const char* n : {"甲", "乙", "丙", "丁"}) heroes.push_back(engine->Find(n)->GetComponent<Hero>());
    fight->HeroList = {heroes[0], heroes[1]};
    fight->HeroList2 = {heroes[2], heroes[3]};
    // The count is static, so tests compare with this starting value and not with zero.
    errors = Engine::ErrorCount();
  }
  ~SkillExecution() override {
    // The engine goes first, while the clock and the skill table are still in place. The clock
    // lambda holds `this`, so it must be dropped before `now` is destroyed.
    engine.reset();
    Time::SetClock(nullptr);
    SkillInfo::Unload();
    Random::ClearScript();
    g_seen = nullptr;
  }
  static void Figure(Object& side, const char* name) {
    Hero* h = side.AddChild(name)->AddComponent<Hero>();
    h->HeroInfo = std::make_shared<HeroInfo>();
    h->HeroInfo->Name = name;
    // All four fighters share this Id, so tests tell them apart by pointer or by name.
    h->HeroInfo->Id = 900;
    h->HeroInfo->CurrentMp = h->HeroInfo->MaxMp = 50;
    h->HeroInfo->CurrentHp = h->HeroInfo->MaxHp = 100;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame runs, so code inside the frame already sees the new time.
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  /// Frames until the manager's routines have finished; the seconds that took.
  double RunToEnd() {
    const double from = now;
    // The limit of 600 frames is 10 s of fake time. A routine that never ends then fails an
    // expectation instead of hanging the test.
    for (int i = 0; i < 600 && manager->RoutineCount() > 0; ++i) Frames(1);
    return now - from;
  }
  // New messages go in front of older ones, so the first line is the latest one.
  std::string FirstLogLine() const { return log->messageList.substr(0, log->messageList.find('\n')); }

  double now = 0;
  // Declared before `engine`, which is built on it, and therefore destroyed after it.
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  SkillManager* manager = nullptr;
  FightManager* fight = nullptr;
  FightMessage* log = nullptr;
  std::vector<Hero*> heroes;
  std::vector<StepSeen> seen;
  int errors = 0;
};

TEST_F(SkillExecution, TheNormalAttackRunsForNoSkillSetsTheSharedCooldownAndNeverMisses) {
  int raised = 0;
  manager->ExecuteSkillEvent.Add([&] { ++raised; });
  // A null skill stands for the default one, which is skill 1 of the fixture's definitions.
  manager->ExecuteSkill(nullptr, heroes[0], {heroes[2], heroes[3]}, nullptr);
  EXPECT_EQ(SkillManager::DefaultSkill->CD, 2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FirstLogLine(), "甲 对 丙 丁 使用了普攻");
  // A step's time is waited after the step, not before it, so one entry is there although no frame
  // has run.
  ASSERT_EQ(seen.size(), 1u) << "the first step runs inside the call";
  EXPECT_EQ(seen[0].targets, (std::vector<Hero*>{heroes[2], heroes[3]}));
}

TEST_F(SkillExecution, TheHitRollDropsMissedTargetsButTheLogNamesThemAll) {
  // Hit rate 50 against no dodge: a draw below 50 lands.
  Random::Script({49, 50});
  // The draws go to the targets in order: 49 lands on the first, while 50 is not below 50 and
  // drops the second. The log line still names both.
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(20, 1, 0), heroes[0], {heroes[2], heroes[3]}, nullptr);
  EXPECT_EQ(FirstLogLine(), "甲 对 丙 丁 使用了快刀");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].targets, std::vector<Hero*>{heroes[2]});

  seen.clear();
  const std::uint32_t before = Random::Draws();
  // No frame has run since skill 20 started, so its second step is still waiting and seen[0] below
  // belongs to skill 21.
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(21, 1, 0), heroes[0], {heroes[1], heroes[2]}, nullptr);
  EXPECT_EQ(Random::Draws(), before) << "a skill aimed at our side rolls nothing";
  EXPECT_EQ(seen[0].targets.size(), 2u);
}

TEST_F(SkillExecution, LogLinesOfAnActiveSkillWithoutTargetsAndOfAPassive) {
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(21, 1, 0), heroes[0], {}, nullptr);
  EXPECT_EQ(FirstLogLine(), "甲 对 使用了长吟");
  // The passive's line leaves out the target, although one is passed.
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(22, 1, 0), heroes[1], {heroes[2]}, nullptr);
  EXPECT_EQ(FirstLogLine(), "乙 触发了被动技能： 反击");
}

TEST_F(SkillExecution, AnActiveSkillTakesAtLeastItsMinimumAndAPassiveWithoutStepsNone) {
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(20, 1, 0), heroes[0], {}, nullptr);
  // Each wait ends on the first frame after its time: a frame or so later in all.
  const double active = RunToEnd();
  EXPECT_GE(active, 0.6) << "0.2 s of steps, then 0.4 s more";
  EXPECT_LT(active, 0.7);
  // The steps took 0.1 + 0.1 = 0.2 s, and 0.4 s fills them up to 0.6 s. The 1.5 s step of skill 21
  // below is already longer, so nothing is added.
  EXPECT_NEAR(manager->waitTime, 0.4, 1e-4);

  manager->ExecuteSkill(std::make_shared<SimpleSkill>(21, 1, 0), heroes[0], {}, nullptr);
  const double slow = RunToEnd();
  EXPECT_GE(slow, 1.5);
  EXPECT_LT(slow, 1.55);
  EXPECT_EQ(manager->waitTime, 0);

  manager->ExecuteSkill(std::make_shared<SimpleSkill>(22, 1, 0), heroes[0], {}, nullptr);
  EXPECT_EQ(manager->RoutineCount(), 0u) << "finished inside the call";
}

TEST_F(SkillExecution, TheRoutineKeepsItsOwnCopyOfTheCells) {
  {
    // The vector dies with this block, before the second step runs. A routine that kept the
    // caller's pointer would read freed memory there.
    const std::vector<BlankObj> cells{BlankObj({}, 8), BlankObj({}, 9)};
    manager->ExecuteSkill(std::make_shared<SimpleSkill>(24, 1, 0), heroes[0], {}, &cells);
  }
  RunToEnd();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].cells, (std::vector<int>{8, 9}));
  // 0.2 s is 12 frames; the tolerance allows for a wait that ends a frame or two off.
  EXPECT_NEAR(seen[1].at - seen[0].at, 0.2, 0.04);
}

TEST_F(SkillExecution, AFailingStepIsReportedAndTheExecutionStillEnds) {
  manager->ExecuteSkill(std::make_shared<SimpleSkill>(23, 1, 0), heroes[0], {heroes[2]}, nullptr);
  // The throwing step is the first one and so runs inside the call: the error is counted before
  // any frame, and the exception does not reach the caller.
  EXPECT_EQ(Engine::ErrorCount(), errors + 1);
  RunToEnd();
  EXPECT_TRUE(seen.empty()) << "the steps after a failing one do not run";
  EXPECT_EQ(manager->RoutineCount(), 0u);
  errors = Engine::ErrorCount();

  manager->ExecuteSkill(std::make_shared<SimpleSkill>(999, 1, 0), heroes[0], {heroes[2]}, nullptr);
  EXPECT_EQ(manager->RoutineCount(), 0u) << "a skill without a definition is over at once";
  EXPECT_EQ(Engine::ErrorCount(), errors);
}

TEST_F(SkillExecution, TheCostIsCheckedAndPaidEntryByEntry) {
  Hero* enemy = heroes[2];  // not of the player's team: the item is neither asked nor paid
  const SimpleSkill mpAndItem(30, 1, 0);
  EXPECT_TRUE(manager->TryExecuteSkill(enemy, mpAndItem));
  // Pays the Mp entry, 50 - 10 = 40. With 9 left, the next check fails, because 9 is below 10.
  manager->DoSkillNeed(enemy, mpAndItem);
  EXPECT_EQ(enemy->HeroInfo->CurrentMp, 40);
  enemy->HeroInfo->CurrentMp = 9;
  EXPECT_FALSE(manager->SatSkillNeed(enemy, mpAndItem));

  const SimpleSkill body(31, 1, 0);
  Hero* mine = heroes[0];
  EXPECT_FALSE(manager->SatSkillNeed(mine, body)) << "no body on the other side";
  // The body must lie on the side opposite to the hero who asks, here the second list.
  heroes[3]->IsDie = true;
  EXPECT_TRUE(manager->SatSkillNeed(mine, body));
  mine->HeroInfo->CurrentMp = 4;
  EXPECT_FALSE(manager->SatSkillNeed(mine, body)) << "every entry must be met";

  EXPECT_TRUE(manager->SatSkillNeed(mine, SimpleSkill(1, 1, 0))) << "\"0\" costs nothing";
  // An unknown skill cannot be afforded, whereas executing one simply ends at once.
  EXPECT_FALSE(manager->SatSkillNeed(mine, SimpleSkill(999, 1, 0)));
}

TEST_F(SkillExecution, SkillListsGainOnlyNewSkillsAndLoseTheFirstMatch) {
  Hero* h = heroes[0];
  EXPECT_TRUE(manager->SetHeroHaveSkill(h, std::make_shared<SimpleSkill>(5, 1, 0)));
  // The Id alone decides whether a skill is new; the different second argument does not help.
  EXPECT_FALSE(manager->SetHeroHaveSkill(h, std::make_shared<SimpleSkill>(5, 2, 0)));
  h->HeroInfo->Skills->push_back(std::make_shared<SimpleSkill>(6, 1, 0));
  EXPECT_TRUE(manager->HeroHaveSkillOrNot(h, 6));
  manager->SetHeroReduceSkill(h, 5);
  // The second removal finds no skill 5 and must leave skill 6 alone.
  manager->SetHeroReduceSkill(h, 5);
  EXPECT_FALSE(manager->HeroHaveSkillOrNot(h, 5));
  ASSERT_EQ(manager->GetHeroAllSimpleSkill(h).size(), 1u);
  EXPECT_EQ(manager->GetHeroAllSimpleSkill(h)[0]->Id, 6);
}

// Adds four consumables and a player character who carries two of each. The fighters have Id 900,
// yet items are spent from the bag of hero 1, the one listed in GlobalData.
class BattleItems : public SkillExecution {
 protected:
  BattleItems() {
    auto table = std::make_shared<ItemArray>();
    const auto potion = [&](int id, const char* name, const char* effect) {
      auto c = std::make_shared<Consumable>();
      c->Id = id;
      c->Name = name;
      c->ItemType = ItemType::Consumable;
      c->Effect = effect;
      table->consumables.push_back(c);
    };
    // An effect is a list of entries joined by `#`, each a word with an optional amount after a
    // colon.
    potion(60, "霹雳火", "truehurt:12");
    potion(61, "回春丹", "hp:30#hpp:0.5");
    potion(62, "奇香", "smell:3");
    potion(63, "遁符", "run");
    Knapsack::Init(table);
    player = std::make_shared<HeroInfo>();
    player->Id = 1;
    // This local hides the fixture's `heroes` inside the constructor; it is the registry's list,
    // not the fighters on the stage.
    auto heroes = std::make_shared<HeroInfoList>();
    heroes->HeroinfoList = {player};
    HeroInfoListMg::Init(heroes);
    GlobalData::Data.Heros = {1};
    // The catalogue must be set before this, since the items are added by id.
    for (int id : {60, 61, 62, 63}) Knapsack::AddItem(*player, id, 2, 0);
  }
  // Runs before the base destructor. The team list and the duel partner are global and would
  // otherwise reach the next test.
  ~BattleItems() override {
    GlobalData::Data.Heros.clear();
    GlobalData::Battle_Npc = nullptr;
  }
  // Gives 0 for an item that is not in the bag.
  int Count(int id) const {
    for (const auto& c : player->ItemArray->consumables)
      if (c->Id == id) return c->Num;
    return 0;
  }
  std::shared_ptr<HeroInfo> player;
};

TEST_F(BattleItems, AnItemActsOnceAndIsSpentOnlyWhenAnEntryActed) {
  UseItemForHeroInFighting(heroes[0], heroes[2], 60);
  // Read from the bottom up, this is the order of the hits, as the newest line stands first. All
  // four are hit although the call names one target.
  EXPECT_EQ(log->messageList,
            "丁受到了12点真实伤害\n丙受到了12点真实伤害\n乙受到了12点真实伤害\n甲受到了12点真实伤害\n")
      << "every fighter of both sides once, the player's side first";
  EXPECT_EQ(Count(60), 1);

  UseItemForHeroInFighting(heroes[0], heroes[0], 61);
  EXPECT_EQ(Count(61), 1) << "two entries, one item";
  UseItemForHeroInFighting(heroes[0], heroes[0], 62);
  EXPECT_EQ(Count(62), 2) << "nothing the battle knows: not spent";
  UseItemForHeroInFighting(heroes[0], heroes[0], 99);  // not in the bag: nothing at all

  GlobalData::Battle_Npc = std::make_shared<NpcInfo>();
  UseItemForHeroInFighting(heroes[0], heroes[0], 63);
  EXPECT_EQ(GlobalData::Battle_Npc, nullptr) << "fleeing ends the duel's hand-over";
  EXPECT_EQ(Count(63), 1);
}

}  // namespace
}  // namespace xh

// Duels with people and the month's approaches, on the scene screen of the scene fixture. The battle screen is
// a bare stand-in: a test ends a duel as the battle does, with the result in FightResult and the scene screen
// loaded anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rules/calendar.h"
#include "core/rules/ports.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "story/people/npc_object_panel.h"
#include "story/scene/scene_fixture.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_scene {
namespace {

constexpr int kBook = 16;

// Shared by the tests that settle a duel and those that play through the box. It does not open the
// scene: AfterDuel loads it by itself, and other tests call Open.
class Duels : public SceneTest {
 protected:
  Duels() {
    // Gives a tiny screen for the battle and the scene layout for every other name. The layout
    // text is copied into the lambda, which therefore owns what it reads on each later load.
    engine->SetScreenBuilder([screen = std::string(kScreen)](std::string_view name) {
      return Layouts::BuildText(
          name == SceneName::Fight ? R"(<screen name="Fight"><object name="Battle" w="0" h="0"/></screen>)" : screen,
          "Test.xml");
    });
    // A won spar pays in this book, so the item table must know it.
    ItemArray items;
    auto book = std::make_shared<Consumable>();
    book->Id = kBook;
    book->Name = "升级书";
    book->ItemType = ItemType::Consumable;
    items.consumables.push_back(book);
    Knapsack::Init(std::make_shared<ItemArray>(items));

    GiveHeroes({1, 2, 3, 4, 5}, 10);
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    npcs = people.AddComponent<NpcManager>();
    NpcManager::Instance = npcs;
    // Holds this fixture and is cleared in TearDown for that reason.
    WorldPorts::OpenSuccession = [this] { ++successions; };
  }
  void TearDown() override {
    SceneTest::TearDown();
    NpcManager::Instance = nullptr;
    WorldPorts::OpenSuccession = nullptr;
    GlobalData::Battle_Npc = nullptr;
    GlobalData::Battle_NpcAction.clear();
    NpcRelativeNet::Init(nullptr);
    Knapsack::Init(nullptr);
  }

  NpcObjectPanel& Panel() { return *NpcObjectPanel::Instance; }
  // Also finds the dead, which the tests need after someone has died.
  static std::shared_ptr<NpcInfo> Person(int id) { return NpcInfoListMg::GetNpcInfo_IncludeDie(id); }
  static int Affinity(int a, int b) { return NpcRelativeNet::GetNpcRelative(a, b)->relatValue; }
  // Reads the first entry with the book's id and returns 0 when there is none.
  static int Books() {
    for (const auto& c : HeroInfoListMg::GetHeroInfo(1)->ItemArray->consumables)
      if (c->Id == kBook) return c->Num;
    return 0;
  }
  /// Whether the panel is playing the script of that key.
  bool Playing(const std::string& key) { return Panel().CurrDialogue == &Panel().DialogueList.at(key); }

  /// The scene screen comes back after a duel with that person.
  void AfterDuel(int person, const char* action, bool won) {
    // The person, the word and the result must be in place before the jump, because the new scene
    // screen settles the duel from them as it starts. The two frames give the load and that start
    // time to happen.
    GlobalData::Battle_Npc = Person(person);
    GlobalData::Battle_NpcAction = action;
    GlobalData::FightResult = won;
    SceneJump::Instance().JumpToScene(SceneName::Scene);
    Frame();
    Frame();
  }

  Object people;
  NpcManager* npcs = nullptr;
  int successions = 0;
};

// ---- The outcome of a duel, settled when the scene screen starts ----

TEST_F(Duels, AWonSparPaysOneBookPerFiveLevelsOfThePartnerAndNoMoreThanFive) {
  // Whole fives of the partner's level, at most five: 4 gives 0, 29 gives 5, and 30 would give 6
  // but stays at 5.
  const struct { int level, books; } cases[] = {{4, 0}, {5, 1}, {29, 5}, {30, 5}, {60, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Books from an earlier round would otherwise be counted again.
    HeroInfoListMg::GetHeroInfo(1)->ItemArray->consumables.clear();
    HeroInfoListMg::GetHeroInfo(3)->Level = c.level;
    AfterDuel(3, "切磋", true);
    EXPECT_TRUE(Playing("切磋成功"));
    EXPECT_EQ(Panel().NpcInfo, Person(3)) << "the partner is the person shown";
    EXPECT_TRUE(Shown("NpcPanel")) << "with the partner's card up";
    EXPECT_EQ(Books(), c.books);
    // Both are cleared once the duel is settled, so a later load of the scene does not settle it a
    // second time.
    EXPECT_EQ(GlobalData::Battle_Npc, nullptr);
    EXPECT_EQ(GlobalData::Battle_NpcAction, "");
  }
  HeroInfoListMg::GetHeroInfo(1)->ItemArray->consumables.clear();
  AfterDuel(3, "切磋", false);
  EXPECT_TRUE(Playing("切磋失败"));
  EXPECT_EQ(Books(), 0);
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(Duels, ALostAttackIsAnsweredByThePersonsCharacterAndAffinity) {
  // A limit still belongs to the milder answer: character 0 lets go at -5000 and robs at -5001,
  // and robs at -10000 but kills at -10001. Character 1 goes from release straight to killing
  // below -8000, and character -1 robs where 0 would release.
  const struct {
    int character, affinity;
    const char* script;
  } cases[] = {
      {-1, -5000, "袭击失败_抢劫"},  {-1, -7000, "袭击失败_欺辱"}, {-1, -10000, "袭击失败_欺辱"},
      {-1, -10001, "袭击失败_击杀"}, {0, -5000, "袭击失败_释放"},  {0, -5001, "袭击失败_抢劫"},
      {0, -10000, "袭击失败_抢劫"},  {0, -10001, "袭击失败_击杀"}, {1, -8000, "袭击失败_释放"},
      {1, -8001, "袭击失败_击杀"},   {1, -20000, "袭击失败_击杀"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.character) + " " + std::to_string(c.affinity));
    Person(3)->Character = c.character;
    NpcRelativeNet::GetNpcRelative(1, 3)->relatValue = c.affinity;
    AfterDuel(3, "袭击", false);
    EXPECT_TRUE(Playing(c.script));
    EXPECT_EQ(GlobalData::Battle_Npc, nullptr);
  }
  // The winner of an attack gets the same script even with the character and the affinity of the
  // last row, which would have meant death after a loss.
  AfterDuel(3, "袭击", true);
  EXPECT_TRUE(Playing("袭击成功"));
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(Duels, WhereABadPersonWouldShameAMinorOrBeShamedByOneItRobsInstead) {
  Person(3)->Character = -1;
  // By the limits above, -7000 means shaming for this character, so a robbery can only come from
  // the ages.
  NpcRelativeNet::GetNpcRelative(1, 3)->relatValue = -7000;
  for (int minor : {3, 1}) {
    SCOPED_TRACE(minor);
    // Both are made adults first, so exactly one of them is a minor in each round.
    Person(3)->Age = Person(1)->Age = 23;
    Person(minor)->Age = 17;
    AfterDuel(3, "袭击", false);
    EXPECT_TRUE(Playing("袭击失败_抢劫"));
  }
  // 18 on both sides is enough to bring the shaming back.
  Person(1)->Age = Person(3)->Age = 18;
  AfterDuel(3, "袭击", false);
  EXPECT_TRUE(Playing("袭击失败_欺辱"));
}

TEST_F(Duels, WithoutADuelTheScreenStartsQuietAndALeftoverWordIsDropped) {
  // A word and a win without a person do not make a duel: no script starts and no book is paid,
  // and the word is cleared.
  GlobalData::Battle_NpcAction = "切磋";
  GlobalData::FightResult = true;
  Open();
  EXPECT_EQ(Panel().CurrDialogue, nullptr);
  EXPECT_EQ(Panel().NpcInfo, nullptr);
  EXPECT_FALSE(Panel().CurrActionIsover);
  EXPECT_EQ(GlobalData::Battle_NpcAction, "");
  EXPECT_EQ(Books(), 0);
}

TEST_F(Duels, AMarriageOrProcreationApproachWithAMinorIsPassedOver) {
  Open();
  auto& queue = npcs->npcHeroRelativeActionMg;
  for (const char* word : {"结婚", "PPP"})
    for (int minor : {3, 1}) {
      SCOPED_TRACE(std::string(word) + " " + std::to_string(minor));
      Person(3)->Age = Person(1)->Age = 23;
      Person(minor)->Age = 17;
      // Each round starts with an empty queue, in which the greeting follows the approach to be
      // skipped.
      queue.Clear();
      queue.AddRelationMg(*Person(3), word);
      queue.AddRelationMg(*Person(4), "亲近");
      // One call has to pass over the first approach and go on to the next. It must not stop with
      // nothing playing.
      Panel().ActionRearch();
      EXPECT_TRUE(Playing("NPC亲近"));
      EXPECT_EQ(Panel().NpcInfo, Person(4));
      EXPECT_TRUE(queue.IsOver());
    }
  // At 18 the same approach is played and not skipped.
  Person(1)->Age = Person(3)->Age = 18;
  queue.Clear();
  queue.AddRelationMg(*Person(3), "结婚");
  Panel().ActionRearch();
  EXPECT_TRUE(Playing("NPC结婚"));
  EXPECT_EQ(Panel().NpcInfo, Person(3));
}

// ---- Played through the dialogue box ----
// These need the script interpreter and the box on the scene screen.

class DuelsPlayed : public Duels {
 protected:
  // Adds the month's approaches to the base fixture and opens the scene. A failed ASSERT in SetUp
  // keeps the test body from running, so no test goes on with a missing box.
  void SetUp() override {
    Duels::SetUp();
    // The month's tick queues the approaches afresh, as the simulation's does.
    CalendarPorts::NpcNextMonth = [this] {
      auto& queue = npcs->npcHeroRelativeActionMg;
      queue.Clear();
      for (const auto& [person, word] : approaches) queue.AddRelationMg(*Person(person), word);
    };
    Open();
    ASSERT_TRUE(Panel().npcInteractionPanel) << "the person panel does not reach its dialogue box";
  }
  void TearDown() override {
    // The callback uses the fixture's manager and list, so it is removed before the base class
    // takes the rest down.
    CalendarPorts::NpcNextMonth = nullptr;
    Duels::TearDown();
  }
  NpcInteractionPanel& Box() { return *Panel().npcInteractionPanel; }
  // Kept for the whole test: each later month would queue the same approaches again.
  std::vector<std::pair<int, std::string>> approaches;

  bool BoxShown() { return Box().object().ShownInHierarchy(); }
  /// What the box says: the speaker, then the text.
  std::string Says() { return Box().rname->text() + "：" + Box().dialogText->text(); }
  /// An approach that the next month's tick queues.
  void Queue(int person, const char* word) { approaches.emplace_back(person, word); }
  void NextMonth() {
    // Spending the last action point is what turns the month, so exactly one is left over and then
    // spent.
    GlobalData::Data.ActionValue = 1;
    ASSERT_TRUE(DataTimeMg::Instance->SpendActionValue(1));
    Frame();
  }
  /// A tap on the box, and the frame that continues the replay after a finished approach.
  void Click() {
    Box().onClick();
    Frame();
  }
};

// The queue sits in the manager on the fixture's People object, not on the scene screen. That is
// why the third approach is still waiting after the battle has replaced the scene and the scene
// has come back.
TEST_F(DuelsPlayed, AMonthsApproachesPlayOneAfterAnotherAndASparGoesOnAfterItsBattle) {
  Queue(3, "亲近");
  Queue(4, "切磋");
  Queue(5, "结交");
  NextMonth();
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(Panel().NpcInfo, Person(3));
  EXPECT_EQ(Says(), "沈月华：你好");
  EXPECT_TRUE(Shown("NpcPanel")) << "the visitor's card shows while they speak";
  EXPECT_EQ(Panel().Name->text(), "沈月华");
  // A visitor's greeting raises the affinity as soon as it begins, before any tap.
  EXPECT_EQ(Affinity(3, 1), EnvironmentSetting::TalkAddValue);
  Click();
  EXPECT_EQ(Says(), "李玄：你好!");
  Click();

  EXPECT_EQ(Panel().NpcInfo, Person(4));
  EXPECT_EQ(Says(), "韩松：一起切磋交流一下？");
  Click();
  // flag1 holds the scripts of the options and flag2 the one of the No button.
  EXPECT_EQ(Box().flag1, std::vector<std::string>{"NPC同意切磋"});
  EXPECT_EQ(Box().flag2, "NPC拒绝切磋");
  // Starts the consent by its key instead of tapping the option button.
  Panel().StartDialog("NPC同意切磋");
  EXPECT_EQ(Says(), "李玄：塔塔开~塔塔开~");
  HeroInfoListMg::GetHeroInfo(4)->Level = 12;
  // Clicks without a frame, so the values handed to the battle can be read before the battle
  // screen loads.
  Box().onClick();
  EXPECT_EQ(GlobalData::Battle_Npc, Person(4));
  EXPECT_EQ(GlobalData::Battle_NpcAction, "切磋");
  Frame();
  ASSERT_TRUE(Shown("Battle")) << "the battle opens over the scene";

  GlobalData::FightResult = true;
  SceneJump::Instance().JumpToScene(SceneName::Scene);
  Frame();
  Frame();
  EXPECT_FALSE(Shown("Battle"));
  EXPECT_EQ(Says(), "李玄：承让");
  EXPECT_TRUE(Shown("NpcPanel")) << "the partner's card shows after the duel";
  EXPECT_EQ(Panel().Name->text(), "韩松");
  // The book of the spar itself plus 12 / 5 = 2 for the win, 3 in all.
  EXPECT_EQ(Books(), 1 + 12 / 5) << "the spar's own book and the win's";
  Click();

  EXPECT_EQ(Panel().NpcInfo, Person(5));
  EXPECT_EQ(Says(), "柳莺：交个朋友？");
  EXPECT_EQ(Panel().Name->text(), "柳莺");
  Click();
  Box().OnClick_No();
  EXPECT_EQ(Says(), "李玄：让我考虑一下");
  Click();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Panel().IsDialog);
  EXPECT_TRUE(npcs->npcHeroRelativeActionMg.IsOver());
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(DuelsPlayed, AMonthWithoutApproachesOnlyClosesTheBox) {
  Panel().NpcInfo = Person(3);
  Panel().StartDialog("亲近");
  Click();
  // The script is still open at this point, and the month's turn has to close it although nobody
  // approaches.
  ASSERT_EQ(Says(), "沈月华：你好啊");
  NextMonth();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Panel().IsDialog);
  EXPECT_EQ(Panel().NpcInfo, Person(3));
  EXPECT_EQ(Affinity(3, 1), 0);
}

TEST_F(DuelsPlayed, TheReplayEndsWithThePlayerCharactersDeath) {
  Person(4)->Character = 1;
  // The approach itself costs 2000, so 1999 above the limit ends up one below it. There a person
  // of character 1 no longer releases the loser but kills.
  NpcRelativeNet::GetNpcRelative(1, 4)->relatValue = EnvironmentSetting::ReleaseValue_good + 1999;
  Queue(4, "袭击");
  Queue(3, "亲近");
  NextMonth();
  EXPECT_EQ(Says(), "韩松：看你不顺眼，过来让我打你一拳");
  EXPECT_EQ(Affinity(1, 4), EnvironmentSetting::ReleaseValue_good - 1);
  Box().onClick();
  EXPECT_EQ(GlobalData::Battle_NpcAction, "袭击");
  Frame();

  AfterDuel(4, "袭击", false);
  EXPECT_EQ(Says(), "韩松：就这？");
  for (int i = 0; i < 3; ++i) Click();
  EXPECT_TRUE(Person(1)->Die);
  EXPECT_EQ(successions, 1);
  EXPECT_FALSE(BoxShown());
  // Extra frames give the replay a chance to go on; the panel must stay on the killer and the
  // queued greeting must have no effect.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Panel().NpcInfo, Person(4)) << "the greeting waits for a month that will not come";
  EXPECT_EQ(Affinity(3, 1), 0);
}

TEST_F(DuelsPlayed, PeopleWhoDiedSinceTheyApproachedArePassedOverAndTheBoxCloses) {
  Queue(3, "亲近");
  Queue(4, "亲近");
  Queue(5, "结交");
  NextMonth();
  EXPECT_EQ(Says(), "沈月华：你好");
  // They die after the month has queued them, so the check has to come when an approach is taken
  // up and not when it is queued.
  Person(4)->Die = true;
  Person(5)->Die = true;
  Click();
  // This click ends the greeting. Both approaches left are skipped, so the box closes and the
  // panel keeps the last person who spoke.
  Click();
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Affinity(4, 1), 0);
  EXPECT_EQ(Panel().NpcInfo, Person(3));
}

}  // namespace
}  // namespace xh::testing_scene

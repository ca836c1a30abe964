/*
 * Exercises the panels of the battle screen on the real layout: a test places fighters, opens a
 * panel through Display or a tap, runs frames, and reads the widgets' texts, scales and
 * visibility. The fixture fills process-wide tables of skills, fates and races after the screen
 * has loaded and empties them again before the engine goes. Two kinds of change are left to the
 * tests that make them, the person table and the battle result. Entries of the skill and item
 * lists exist only while their list is open, so they are fetched after Display.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_info.h"
#include "core/feedback/particles.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "panels_fixture.h"
#include "platform/io/resources.h"
#include "platform/widgets/image.h"
#include "world/faces/face_set.h"

namespace xh {
namespace {

/// A skill definition file with the fields the panels read.
std::string SkillFile(int id, const std::string& name, int type, int target, int area) {
  // The pieces are spliced into JSON without escaping, so a name must hold no quote or backslash.
  // The explanation is 说明 followed by the id, which the popup test rebuilds to check the
  // description.
  return R"({"Property": {"Id": )" + std::to_string(id) + R"(, "Name": ")" + name + R"(", "Explain": "说明)" +
         std::to_string(id) + R"(", "SkillType": )" + std::to_string(type) + R"(, "SkillTarget": )" +
         std::to_string(target) + R"(, "AreaType": )" + std::to_string(area) + R"(}, "Effect": {"effects": []}})";
}

// The base constructor has already loaded the screen and run one frame when this one fills the
// tables, so a panel can meet this content only from its Display onwards. Content needed while the
// screen loads would have to be set earlier.
class PanelsTest : public test::BattleScreen {
 protected:
  // The last three arguments of SkillFile are type, target and area. Skill 8 is active with target
  // 6, the enemy's whole side, and is used only by the popup test.
  PanelsTest() {
    // 2 active, aimed at the enemy by a cross; 5 passive; 6 and 7 active, aimed at oneself and at both sides.
    SkillInfo::Load({{"2", "2.json", SkillFile(2, "落英剑法", 1, 1, 3)},
                     {"5", "5.json", SkillFile(5, "铁布衫", 0, 3, 0)},
                     {"6", "6.json", SkillFile(6, "调息", 1, 3, 1)},
                     {"7", "7.json", SkillFile(7, "万剑归宗", 1, 2, 2)},
                     {"8", "8.json", SkillFile(8, "毒雾", 1, 6, 0)}},
                    "技能");
    // Fighter() sets no fate or job, yet the command bar test expects 散人 as the job text; it comes
    // from this single entry.
    auto fates = std::make_shared<FateList>();
    auto fate = std::make_shared<Fate>();
    fate->Name = "散人";
    fates->Fates.push_back(fate);
    FateInfo::Init(fates);
    auto races = std::make_shared<RaceList>();
    races->Races.push_back(std::make_shared<Race>());
    RaceInfo::Init(races);
  }
  // Runs before the base destructor, while the engine still exists. The tables are static, so
  // whatever stays in them would be met by the next test in the process.
  ~PanelsTest() override {
    FateInfo::Init(std::make_shared<FateList>());
    RaceInfo::Init(std::make_shared<RaceList>());
    SkillInfo::Unload();
    GlobalData::Data.Heros.clear();
    HeroInfoListMg::Init(nullptr);
  }

  // Rows are six cells wide, so cell 14 is row 2, column 2, counted from 0. Place also adds the
  // fighter to the player's list. HP and MP both stand at a quarter of the fighter's own maximum.
  Hero& Fighter() {
    Hero& hero = Place(*Fight().MyTeam, "林青", 14);
    hero.HeroInfo->Level = 12;
    hero.HeroInfo->CurrentHp = 30;
    hero.HeroInfo->MaxHp = 120;
    hero.HeroInfo->CurrentMp = 10;
    hero.HeroInfo->MaxMp = 40;
    return hero;
  }
  // The 1 is the skill's level. A cd above 0 is the cooldown still to run, which makes the list
  // entry unusable.
  static std::shared_ptr<SimpleSkill> Skill(int id, int cd = 0) { return std::make_shared<SimpleSkill>(id, 1, cd); }

  // Reads the panel's children afresh at each call, in the order of the list. The pointers belong
  // to the panel and must not be followed once the list has been closed or displayed again.
  std::vector<SkillBtn*> SkillEntries() { return Fight().SkillPanel->object().GetComponentsInChildren<SkillBtn>(); }
  std::vector<Fight_ItemBtn*> ItemEntries() {
    return Fight().ItemPanel->object().GetComponentsInChildren<Fight_ItemBtn>();
  }
};

TEST_F(PanelsTest, TheScreenHoldsTwoFullGridsOfLongNamesOverTheSceneScreen) {
  // The error count is a running total, so it is read first and compared at the end; errors raised
  // by building the screen don't count here.
  const int errors = Engine::ErrorCount();
  for (BlankFight* grid : {Fight().MyTeam.get(), Fight().EnemyTeam.get()}) {
    ASSERT_EQ(grid->Blanks.size(), 24u);
    for (int cell = 0; cell < 24; ++cell) Place(*grid, "被污染的世界意志", cell);
  }
  Frame(2);
  EXPECT_TRUE(Fight().MyTeam->HeroList1);
  EXPECT_FALSE(Fight().EnemyTeam->HeroList1);
  EXPECT_EQ(Fight().HeroList.size(), 24u);
  EXPECT_EQ(Engine::ErrorCount(), errors);
  // The player's grid stands left of the enemy's, cell 0 at the top left, cell 6 below it.
  const Rect first = Fight().MyTeam->Blanks[0]->object().WorldRect();
  EXPECT_LT(first.Right(), Fight().EnemyTeam->Blanks[0]->object().WorldRect().x);
  // World y grows upwards, so the higher cell has the larger y.
  EXPECT_GT(first.y, Fight().MyTeam->Blanks[6]->object().WorldRect().y);
}

TEST_F(PanelsTest, TheCommandBarShowsTheActingFighterAndSlidesInWhileHidingAtOnce) {
  Hero& hero = Fighter();
  HeroActionPanel& bar = *Fight().HeroActionPanel;
  EXPECT_EQ(bar.object().localScale().x, 0) << "hidden when the screen starts";
  bar.Display(&hero);
  EXPECT_EQ(bar.Name->text(), "林青");
  EXPECT_EQ(bar.Level->text(), "12");
  EXPECT_EQ(bar.Job->text(), "散人");
  // The sliders are filled against the effective maximum, not the plain 120 and 40, so the
  // expected value is computed from the same attributes.
  const auto effective = EffectiveAttributes(&hero);
  EXPECT_FLOAT_EQ(bar.HpSlider->value(), 30.f / float(effective->MaxHp));
  EXPECT_FLOAT_EQ(bar.MpSlider->value(), 10.f / float(effective->MaxMp));
  EXPECT_EQ(bar.object().localScale().x, 1);
  // One frame is 1/60 s: the bar has left -500 but is not yet past -400. The 180 frames below are
  // 3 s, enough for the slide to end at exactly 0.
  Frame();
  const float y = bar.object().localPosition().y;
  EXPECT_GT(y, -500);
  EXPECT_LT(y, -400);
  Frame(180);
  EXPECT_EQ(bar.object().localPosition().y, 0);

  // The button is disabled by hand, as a silence would do. No frame runs after DontDisplay, so the
  // position and scale checked below were set at once, without a slide back.
  bar.Skill->SetInteractable(false);
  bar.DontDisplay();
  EXPECT_EQ(bar.object().localPosition().y, -500);
  EXPECT_EQ(bar.object().localScale().x, 0);
  EXPECT_TRUE(bar.Skill->interactable()) << "a silence lasts until the bar hides";
}

TEST_F(PanelsTest, TheCommandsRaiseTheBarsEventsAndCancelStandsWhileTheBarIsAway) {
  Hero& hero = Fighter();
  Fight().CurrHero = &hero;
  HeroActionPanel& bar = *Fight().HeroActionPanel;
  std::vector<std::string> raised;
  const std::pair<Event<>*, const char*> events[] = {{&bar.onClickCommandAttack, "attack"},
                                                     {&bar.onClickSkill, "skill"},
                                                     {&bar.onClickItem, "item"},
                                                     {&bar.onClickSleep, "sleep"},
                                                     {&bar.onClickCancelSkill, "cancel"}};
  // The init-capture copies the name, because a structured binding can't be captured directly
  // before C++20. Each listener appends to one list, so the final comparison checks the order of
  // the events and also that each came once.
  for (auto [event, name] : events) event->Add([&raised, name = name] { raised.push_back(name); });
  bar.Display(&hero);
  Frame(180);
  // The lists take turns under the bar, which stays.
  Tap(bar.Skill->object());
  EXPECT_TRUE(Fight().SkillPanel->IsShow);
  Tap(bar.Item->object());
  EXPECT_TRUE(Fight().ItemPanel->IsShow);
  EXPECT_FALSE(Fight().SkillPanel->IsShow);
  // Attack aims: the bar is away and only the cancel stands, which brings the bar back.
  Tap(bar.CommandAttack->object());
  EXPECT_FALSE(Fight().ItemPanel->IsShow);
  EXPECT_EQ(bar.object().localScale().x, 0);
  ASSERT_TRUE(bar.CancelSkillBtn->object().shown());
  Tap(bar.CancelSkillBtn->object());
  EXPECT_FALSE(bar.CancelSkillBtn->object().shown());
  EXPECT_EQ(bar.object().localScale().x, 1);
  // The cancel brings the bar back with a new slide; three seconds let it settle before Sleep is
  // tapped.
  Frame(180);
  Tap(bar.Sleep->object());
  EXPECT_EQ(raised, (std::vector<std::string>{"skill", "item", "attack", "cancel", "sleep"}));
}

// Given in the order 5, 2, 6, 99, the list shows 2, 6, 5: active skills first, in their given
// order, then the passive one. Skill 2 is on cooldown and keeps its place among the active ones,
// though it can't be used.
TEST_F(PanelsTest, TheSkillListPutsActiveSkillsFirstAndWashesOutWhatCannotBeUsed) {
  Hero& hero = Fighter();
  *hero.HeroInfo->Skills = {Skill(5), Skill(2, 2), Skill(6), Skill(99)};
  Fight().SkillPanel->Display(&hero);
  const auto entries = SkillEntries();
  ASSERT_EQ(entries.size(), 3u) << "a skill without a definition has no entry";
  const struct {
    const char* name;
    bool usable;
  } expected[] = {{"落英剑法", false}, {"调息", true}, {"铁布衫", false}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->ShowText->text(), expected[i].name);
    EXPECT_EQ(entries[i]->Enable(), expected[i].usable) << expected[i].name;
    const Color tint = entries[i]->object().GetComponent<Image>()->color;
    EXPECT_FLOAT_EQ(tint.r, expected[i].usable ? 0.5f : 1.f) << expected[i].name;
  }
}

TEST_F(PanelsTest, ASkillIsUsedByTwoTapsOnItsEntryAndATapElsewhereOnlyMovesTheMark) {
  Hero& hero = Fighter();
  *hero.HeroInfo->Skills = {Skill(6), Skill(7), Skill(2, 1)};
  SkillPanel& list = *Fight().SkillPanel;
  list.Display(&hero);
  Frame();
  auto entries = SkillEntries();
  ASSERT_EQ(entries.size(), 3u);
  Tap(entries[2]->object());
  EXPECT_FALSE(list.currBtn) << "an entry on cooldown takes no tap";
  Tap(entries[0]->object());
  Tap(entries[1]->object());
  EXPECT_EQ(list.currBtn.get(), entries[1]);
  EXPECT_FALSE(entries[0]->BeChoice->shown());
  EXPECT_TRUE(entries[1]->BeChoice->shown());
  // The second tap on the marked entry uses the skill and closes the list. From here only the list
  // itself is asked, since the old entries are gone.
  Tap(entries[1]->object());
  EXPECT_FALSE(list.IsShow);
  EXPECT_FALSE(list.object().shown());
  EXPECT_FALSE(list.currBtn);
  EXPECT_TRUE(SkillEntries().empty()) << "the closed list is emptied";
}

TEST_F(PanelsTest, HoldingAnEntryDescribesItAfterEachFullSecond) {
  Hero& hero = Fighter();
  *hero.HeroInfo->Skills = {Skill(2, 3)};
  Fight().SkillPanel->Display(&hero);
  Frame();
  SkillBtn& entry = *SkillEntries().front();
  SkillInfoPanel& popup = *SkillInfoPanel::Instance;
  engine->Arrange();
  const Vec2 p = entry.object().WorldRect().Center();
  // Input counts y from the top of the 1080 high screen and world positions from the bottom, hence
  // the flip. Arrange comes before it so that the entry's rectangle is up to date.
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
  int opened = 0;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
    Frame();
    // Closing the popup in the frame it opens makes each opening count once; left open, it would
    // be counted in every later frame. A hold of 2.5 s passes the marks at 1 s and 2 s, so the
    // count is 2.
    if (popup.Panel->shown()) {
      ++opened;
      popup.DontDisplay();
    }
  }
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
  Frame();
  EXPECT_EQ(opened, 2) << "also for an entry that cannot be used";
  EXPECT_EQ(popup.Name->text(), "落英剑法");
  EXPECT_EQ(popup.CD->text(), "3");
}

TEST_F(PanelsTest, TheSkillPopupNamesTheTargetAndTheShapeOnlyOfAnAimedSkill) {
  // Skill 6 has area 1 and still shows a dash, because a skill on oneself isn't aimed. Skill 7 has
  // target 2 and area 2, and shows both sides and a line.
  const struct {
    int id;
    const char *target, *area;
  } cases[] = {{2, "敌方", "十字"}, {6, "自己", "-"}, {7, "敌我", "线形"}, {8, "敌方全场", "-"}};
  SkillInfoPanel& popup = *SkillInfoPanel::Instance;
  for (const auto& c : cases) {
    popup.Display(SimpleSkill(c.id, 1, 0));
    EXPECT_EQ(popup.SkillTarget->text(), c.target) << c.id;
    EXPECT_EQ(popup.AreaType->text(), c.area) << c.id;
    EXPECT_EQ(popup.Log->text(), "说明" + std::to_string(c.id));
    EXPECT_TRUE(popup.Panel->shown());
  }
  Tap(*engine->Find("SkillInfoClose"));
  EXPECT_FALSE(popup.Panel->shown());
}

TEST_F(PanelsTest, TheItemListShowsTheBattleItemsOfThePlayerCharactersBagForAnyMember) {
  auto player = std::make_shared<HeroInfo>();
  player->Id = 1;
  const std::pair<const char*, ConsumableType> bag[] = {
      {"金疮药", ConsumableType::main_fight}, {"酒", ConsumableType::main}, {"回气丹", ConsumableType::fight}};
  for (auto [name, kind] : bag) {
    auto item = std::make_shared<Consumable>();
    // The size is read before the push, so the ids come out as 10, 11 and 12.
    item->Id = int(player->ItemArray->consumables.size()) + 10;
    item->Name = name;
    item->Num = 3;
    item->ConsumableType = kind;
    player->ItemArray->consumables.push_back(item);
  }
  auto list = std::make_shared<HeroInfoList>();
  list->HeroinfoList.push_back(player);
  HeroInfoListMg::Init(list);
  GlobalData::Data.Heros = {1, 2};

  // This fighter's own bag is empty. The items come from the character with id 1, the first of the
  // party, so 酒, which is not for battle, is the only one missing from the list.
  Hero& member = Fighter();  // not the player character
  ItemPanel& items = *Fight().ItemPanel;
  items.Display(&member);
  items.Display(&member);  // a second opening rebuilds the list
  Frame();
  auto entries = ItemEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->ShowName->text(), "金疮药");
  EXPECT_EQ(entries[1]->ShowName->text(), "回气丹");
  EXPECT_EQ(entries[1]->ShowNum->text(), "3");
  Tap(entries[1]->object());
  EXPECT_TRUE(entries[1]->BeChoice->shown());
  Tap(entries[1]->object());
  EXPECT_FALSE(items.IsShow);
  EXPECT_FALSE(items.currBtn);
}

TEST_F(PanelsTest, TheLogKeepsTheNewestLineFirstAndOffersItsCloseOnlyDuringThePlayersTurn) {
  FightMessage& log = *FightMessage::Instance;
  log.AddMessage("灰狼受到了12点物理伤害");
  log.AddMessage("林青被击倒了");
  EXPECT_EQ(log.Content->text(), "林青被击倒了\n灰狼受到了12点物理伤害\n");
  // Measured with two lines in the log; the ten lines added next make twelve, and the text must
  // have grown taller without a frame between.
  const float twoLines = log.Content->object().LocalRect().h;
  for (int i = 0; i < 10; ++i) log.AddMessage("灰狼受到了12点物理伤害");
  EXPECT_GT(log.Content->object().LocalRect().h, twoLines) << "the log grows in its scroll view, never trimmed";
  // The message button being interactable marks the player's turn, and the close button follows it
  // in the next frame.
  Fight().messageBtn->SetInteractable(false);
  Frame();
  EXPECT_FALSE(log.CloseBtn->object().shown());
  Fight().messageBtn->SetInteractable(true);
  Frame();
  EXPECT_TRUE(log.CloseBtn->object().shown());
}

TEST_F(PanelsTest, PauseStopsTheBattleClockAndGivingUpStartsItAgain) {
  Fight_OtherOptions& options = *Fight().OtherOptions;
  Tap(options.PauseButton->object());
  EXPECT_TRUE(options.PausePanbel->shown());
  EXPECT_EQ(Time::timeScale(), 0);
  // At time scale 0 frames still run and taps still arrive, because the test moves the clock
  // itself. Otherwise the pause could not be left.
  Tap(options.ReturnGame_Btn->object());
  EXPECT_FALSE(options.PausePanbel->shown());
  EXPECT_EQ(Time::timeScale(), 1);
  Tap(options.PauseButton->object());
  Tap(options.ExitGame_Btn->object());
  EXPECT_FALSE(options.PausePanbel->shown());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PanelsTest, TheResultPanelTellsVictoryFromDefeat) {
  auto* result = engine->Find("OverPanel", true)->GetComponent<FightOverPanel>();
  Fight().OverPanel->SetShown(true);
  for (bool won : {true, false}) {
    // The panel stays open between the two passes, so its text has to follow the result in each
    // frame, not only on opening.
    GlobalData::FightResult = won;
    Frame();
    EXPECT_EQ(result->Result->text(), won ? "胜利" : "战败");
  }
  // The result is global and the fixture doesn't reset it.
  GlobalData::FightResult = false;
}

TEST_F(PanelsTest, APersonShowsThePortraitAndAMonsterThePictureOfItsKind) {
  auto people = std::make_shared<NpcInfoList>();
  auto npc = std::make_shared<NpcInfo>();
  npc->Id = 7;
  people->NpcInfos.push_back(npc);
  NpcInfoListMg::Init(people);
  for (HeroAreaType footprint : {HeroAreaType::x1, HeroAreaType::x4}) {
    // The two footprints are built from different templates, so the choice between portrait and
    // picture is checked in both. A person is known by an id in the person table, a monster's
    // picture by its job name.
    Hero& person = Place(*Fight().MyTeam, "林青", footprint == HeroAreaType::x1 ? 0 : 14, footprint);
    person.HeroInfo->Id = 7;
    person.SetInfo();
    Hero& monster = Place(*Fight().EnemyTeam, "野鸡", footprint == HeroAreaType::x1 ? 0 : 14, footprint);
    monster.HeroInfo->Job = "野鸡";
    monster.SetInfo();
    const auto portrait = [](Hero& h) { return h.object().GetComponentsInChildren<FaceSet>().front(); };
    EXPECT_TRUE(portrait(person)->object().shown());
    EXPECT_FALSE(person.Image->object().shown());
    EXPECT_FALSE(portrait(monster)->object().shown());
    EXPECT_TRUE(monster.Image->object().shown());
    EXPECT_EQ(monster.Image->picture(), "art/monsters/野鸡.svg");
  }
  NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
}

TEST_F(PanelsTest, EveryParticleTheSkillsPlayHasItsAnimationAndItsPicture) {
  std::set<std::string> names = {ParticleName::Hit_01, ParticleName::Hit_02, ParticleName::Heal, ParticleName::Spell};
  // Collects the particle names from the skill files themselves, so a skill added later is covered
  // without touching the test; the set drops repeats. The type is written xh::Skill because plain
  // Skill is the fixture's helper here.
  SkillInfo::Read(Resources::LoadFolder(XINHUO_SKILL_ASSETS), "SkillAssets")
      .ForEach([&](int, const std::shared_ptr<xh::Skill>& skill) {
        for (const EffectObj& step : skill->Effect.effects)
          if (step.effect == "SE_PlayParticle") names.insert(step.value);
      });
  const int errors = Engine::ErrorCount();
  for (const std::string& name : names) {
    // An unknown animation would raise the error count checked at the end, while a missing picture
    // is looked for on disk, by name.
    ParticleManager::Instance->ShowParticle(name, {960, 540}, 1);
    const std::filesystem::path picture =
        std::filesystem::path(XINHUO_LAYOUTS_DIR) / ".." / "art" / "particles" / (name + ".svg");
    EXPECT_TRUE(std::filesystem::exists(picture)) << name;
  }
  EXPECT_EQ(Engine::ErrorCount(), errors);
}

}  // namespace
}  // namespace xh

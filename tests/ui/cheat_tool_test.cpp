/*
 * Drives the cheat panel through the real main page: taps and keys go in through the engine, and
 * the effects are read from the global game data, the hero's bag, the save store and the toasts.
 * Every test but the one on option texts calls Unlock first, since the panel stays hidden until
 * then. The game data and the calendar hooks are static, so a test that swaps a hook has to put it
 * back.
 */
#include "ui/frame/cheat_tool.h"

#include "core/rules/date.h"
#include "core/rules/ports.h"
#include "items/knapsack.h"
#include "platform/io/save_store.h"
#include "ui/frame/main_ctrl.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

/// How many of an id the hero holds: stacked counts, and one for each piece of gear.
int Held(const HeroInfo& hero, int id) {
  int n = 0;
  const ItemArray& bag = *hero.ItemArray;
  const auto add = [&](const auto& list) {
    for (const auto& item : list)
      if (item->Id == id) n += item->Num;
  };
  // The bag is split into five lists; summing over all of them lets a caller ask for an id without
  // knowing its kind.
  add(bag.Items);
  add(bag.consumables);
  add(bag.equipments);
  add(bag.weapons);
  add(bag.materials);
  return n;
}

class CheatToolTest : public UiFixture {
 protected:
  /// The developer's own way in: their name at their place, the settings tab, then help.
  CheatTool& Unlock() {
    // Name, scene and point are all in place before the page opens. The settings tab alone must
    // not show the panel; the tap on help does.
    PlayerHero()->Name = XINHUO_DEV_NAME;
    GlobalData::Data.sceneId = XINHUO_DEV_SCENE;
    GlobalData::Data.scenePotId = XINHUO_DEV_POINT;
    Open("Main");
    Tap("SettingTabBtn");
    EXPECT_FALSE(Shown("CheatTool"));
    Tap("HelpBtn");
    EXPECT_TRUE(Shown("CheatTool"));
    return *engine->Find("CheatTool")->GetComponent<CheatTool>();
  }
  void Key(std::string key) {
    InputEvent e = InputEvent::Of(InputEvent::Type::Key);
    e.key = std::move(key);
    // The frame run after the injection lets the key take effect before Key returns, so callers
    // can check the result at once.
    engine->Inject(e);
    Frame();
  }
  /// Picks the option of an id in a list the panel has just filled.
  static void Choose(Dropdown& list, int id) {
    // The colon belongs to the prefix, so id 5 does not pick an option that starts with 54:. The
    // search counts only a match at position 0.
    const std::string prefix = std::to_string(id) + ":";
    for (size_t i = 0; i < list.options.size(); ++i)
      if (list.options[i].rfind(prefix, 0) == 0) return list.SetValue(static_cast<int>(i));
    // FAIL returns from this function only; the calling test goes on with the option that was
    // selected before.
    FAIL() << "no option for " << id;
  }
  static std::filesystem::path DataFile(const char* key) {
    const auto config = ConfigTable::Parse(*ReadText(GlobalData::ConfigPath));
    // The first character of the configured path is dropped, because joining a path that starts
    // with a slash would discard UserFolder. An empty value would make substr throw.
    return GlobalData::UserFolder / config.Get(key).substr(1);
  }
};

TEST_F(CheatToolTest, ShowingTheSettingsTabHidesThePanelAgain) {
  Unlock();
  Tap("SettingClose");
  Tap("SettingTabBtn");
  EXPECT_FALSE(Shown("CheatTool"));
}

TEST_F(CheatToolTest, MonthsPassWithoutActionPointsAndTheYearTurnsOnce) {
  CheatTool& tool = Unlock();
  int years = 0, months = 0;
  // The wrappers below count the calls and then run these saved hooks, so the people's real yearly
  // and monthly steps still take place.
  const auto year = CalendarPorts::NpcNextYear, month = CalendarPorts::NpcNextMonth;
  CalendarPorts::NpcNextYear = [&] {
    ++years;
    EXPECT_EQ(GameDate::Parse(GlobalData::Data.DataTime).month, 12) << "the yearly step runs before the new date";
    year();
  };
  CalendarPorts::NpcNextMonth = [&] {
    ++months;
    month();
  };
  // From 3:5 a whole year is twelve month steps: seven reach 3:12, the eighth turns to 4:1 and
  // four more end at 4:5. The yearly hook therefore runs once and the monthly one twelve times.
  const struct {
    const char* from;
    bool whole_year;
    const char* to;
    int years, months;
  } cases[] = {{"3:12", false, "4:1", 1, 1}, {"3:5", true, "4:5", 1, 12}, {"3:5", false, "3:6", 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    years = months = 0;
    GlobalData::Data.DataTime = c.from;
    // Neither value is what a new month leaves, so the checks below show that the points are
    // refilled and the used actions cleared.
    GlobalData::Data.ActionValue = 7;
    GlobalData::Data.ActionSets = {"x"};
    if (c.whole_year)
      Tap("CheatNextYear");
    else
      Tap("CheatNextMonth");
    EXPECT_EQ(GlobalData::Data.DataTime, c.to);
    EXPECT_EQ(GlobalData::Data.ActionValue, 100);
    EXPECT_TRUE(GlobalData::Data.ActionSets.empty());
    EXPECT_EQ(years, c.years);
    EXPECT_EQ(months, c.months);
  }
  // W is a month step too, but only while the panel is shown.
  GlobalData::Data.DataTime = "3:5";
  Key("W");
  EXPECT_EQ(GlobalData::Data.DataTime, "3:6");
  Tap("SettingClose");
  Key("W");
  EXPECT_EQ(GlobalData::Data.DataTime, "3:6");
  // The wrappers hold references to this test's local counters. Left in place, they would be
  // called by later tests after those counters are gone, so no early return may skip these two
  // lines.
  CalendarPorts::NpcNextYear = year;
  CalendarPorts::NpcNextMonth = month;
  (void)tool;
}

TEST_F(CheatToolTest, SaveAndLoadGoThroughTheSlotAndADamagedSlotChangesNothing) {
  Unlock();
  const size_t toasts = Toasts().size();
  Tap("CheatSave");
  EXPECT_EQ(Toasts().size(), toasts) << "the panel saves quietly";
  SaveStore& store = GlobalData::Saves();
  for (const char* key : {"PlayerName1", "PlayerData1", "MyNpcs1", "MyNpcRelatives1", "MyHeros1", "MyData1"})
    EXPECT_TRUE(store.Exists(key)) << key;

  const int64_t gold = PlayerNpc()->Gold;
  // Gold and date are moved away from what was saved; otherwise a load that did nothing would
  // pass.
  PlayerNpc()->Gold = gold + 50;
  GlobalData::Data.DataTime = "9:9";
  Tap("CheatLoadSlot");
  EXPECT_EQ(PlayerNpc()->Gold, gold);
  EXPECT_NE(GlobalData::Data.DataTime, "9:9");

  // A slot whose player data is damaged is refused whole: the people it also holds are not taken either.
  PlayerNpc()->Gold = gold + 50;
  GlobalData::Data.DataTime = "9:9";
  // The text is valid JSON, so the refusal cannot come from its syntax. The slot's other entries
  // stay as saved, and the gold shows whether the people among them were taken.
  store.Set("MyData1", R"({"DataTime": "not a date"})");
  Tap("CheatLoadSlot");
  EXPECT_EQ(PlayerNpc()->Gold, gold + 50);
  EXPECT_EQ(GlobalData::Data.DataTime, "9:9");
  EXPECT_NE(Toasts().back().find("读取失败"), std::string::npos);

  // A slot never saved has nothing to load.
  GlobalData::SaveIndex = "3";
  Tap("CheatLoadSlot");
  EXPECT_EQ(PlayerNpc()->Gold, gold + 50);
  EXPECT_EQ(GlobalData::Data.DataTime, "9:9");
}

TEST_F(CheatToolTest, ReloadBringsBackTheDataSetUnlessAFileIsDamaged) {
  Unlock();
  const std::string date = GlobalData::Data.DataTime;
  const size_t people = NpcInfoListMg::GetAllNpcs().size();
  for (const char* button : {"CheatReload", "CheatRespawn"}) {
    SCOPED_TRACE(button);
    GlobalData::Data.DataTime = "9:9";
    Tap("CheatMorePeople");
    EXPECT_GT(NpcInfoListMg::GetAllNpcs().size(), people) << "a further population joins the people";
    Tap(button);
    EXPECT_EQ(GlobalData::Data.DataTime, date);
    EXPECT_EQ(NpcInfoListMg::GetAllNpcs().size(), people);
  }

  // The people file reads fine but the player data is damaged: nothing is handed over.
  GlobalData::Data.DataTime = "9:9";
  Tap("CheatMorePeople");
  // Counted after the extra population joined: if the reload took over the intact people file, the
  // number would fall back to the one at the start.
  const size_t more = NpcInfoListMg::GetAllNpcs().size();
  WriteText(DataFile("DataPath"), "damaged");
  Tap("CheatReload");
  EXPECT_EQ(GlobalData::Data.DataTime, "9:9");
  EXPECT_EQ(NpcInfoListMg::GetAllNpcs().size(), more);
  EXPECT_NE(Toasts().back().find("读取失败"), std::string::npos);
}

TEST_F(CheatToolTest, GearComesOneAtATimeAndAStackTakesACountOfOneOrMore) {
  CheatTool& tool = Unlock();
  Tap("CheatItems");
  ASSERT_TRUE(Shown("CheatItemPanel"));
  const auto& options = tool.item_dropdown->options;
  ASSERT_FALSE(options.empty());
  EXPECT_EQ(options.size(), Knapsack::GetEquipments().size() + Knapsack::GetWeapon().size() +
                                Knapsack::GetConsumables().size() + Knapsack::GetItems().size() +
                                Knapsack::GetMaterical().size());
  // Equipment leads the list.
  EXPECT_EQ(CheatTool::IdOfOption(options.front()), Knapsack::GetEquipments().Keys().front());

  HeroInfo& hero = *PlayerHero();
  const int gear = Knapsack::GetEquipments().Keys().front();
  const int stack = Knapsack::GetMaterical().Keys().front();
  // Gear ignores the count field, so 2 and even x give one piece. A stack adds the number typed,
  // and 0, -1 or an empty field adds nothing and brings the toast.
  const struct {
    int id;
    const char* count;
    int added;
  } cases[] = {{gear, "2", 1}, {stack, "3", 3}, {stack, "0", 0}, {stack, "-1", 0}, {gear, "x", 1}, {stack, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " × '" + c.count + "'");
    Choose(*tool.item_dropdown, c.id);
    tool.InputField->SetText(c.count);
    // Read anew for each case, because what earlier cases gave stays in the bag.
    const int before = Held(hero, c.id);
    Tap("CheatItemGet");
    EXPECT_EQ(Held(hero, c.id), before + c.added);
    if (c.added == 0) {
      EXPECT_EQ(Toasts().back(), "数量至少为1");
    }
  }
  Tap("CheatItemClose");
  EXPECT_FALSE(Shown("CheatItemPanel"));

  Tap("CheatSkills");
  ASSERT_FALSE(tool.skill_Dropdown->options.empty());
  const int skill = *CheatTool::IdOfOption(tool.skill_Dropdown->options.back());
  Choose(*tool.skill_Dropdown, skill);
  // A skill arrives as its book, whose item id is the skill's id plus 10000: skill 71 is item
  // 10071.
  const int before = Held(hero, skill + 10000);
  Tap("CheatSkillGet");
  EXPECT_EQ(Held(hero, skill + 10000), before + 1);
}

// The first colon ends the number, so 7:a:b gives 7. Without a colon, or with anything but a
// number before it, there is no id.
TEST_F(CheatToolTest, OptionsAreReadBackByTheNumberBeforeTheColon) {
  const struct {
    const char* option;
    std::optional<int> id;
  } cases[] = {
      {"12:长剑", 12}, {"7:a:b", 7}, {"长剑", std::nullopt}, {"x1:长剑", std::nullopt}, {":长剑", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(CheatTool::IdOfOption(c.option), c.id) << c.option;
}

TEST_F(CheatToolTest, QAddsANewMemberEachPressBeyondTheTeamLimit) {
  Unlock();
  const size_t members = GlobalData::Data.Heros.size();
  Key("Q");
  Key("Q");
  // The assertion also guards the loop, which indexes the two new entries expected at the end of
  // the list.
  ASSERT_EQ(GlobalData::Data.Heros.size(), members + 2);
  for (size_t i = members; i < members + 2; ++i) {
    const auto npc = NpcInfoListMg::GetNpcInfo(GlobalData::Data.Heros[i]);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->Xing, "行");
    EXPECT_EQ(npc->Ming, "好");
    EXPECT_EQ(npc->Age, 16);
  }
}

}  // namespace
}  // namespace xh::testing_ui

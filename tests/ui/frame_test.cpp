/*
 * Exercises the tab switcher, the message log, the settings tab, the time controls and saving on
 * the real "Main" and "w1" screens, by tapping named widgets and then reading both what is shown
 * and what GlobalData holds. MainCtrl and MessagePanel are reached through their static instances,
 * which belong to the screen opened last, so a test that opens a second screen reads the new
 * objects. The log text lives in GlobalData and outlasts a screen, while the flags that hold the
 * tabs are cleared with it. The save test also opens the store's SQLite file itself, to make a
 * save fail part way.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "core/message_panel.h"
#include "core/rules/law.h"
#include "core/startup/save_slot.h"
#include "platform/widgets/slider.h"
#include "story/people/npc_object_panel.h"
#include "ui/frame/main_ctrl.h"
#include "ui/frame/other_panel.h"
#include "ui/frame/settings_panel.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

class FrameTest : public UiFixture {
 protected:
  // Looked up on each call, not kept, so that after a second Open it gives the new screen's
  // switcher.
  MainCtrl& Tabs() { return *MainCtrl::Instance; }
  // The kind's number is the index into Panels, so the order of the enum and the order of the
  // panels must agree.
  bool TabShown(PanelKind kind) { return Tabs().Panels[static_cast<int>(kind)]->object().shown(); }
  Main_SettingPanel& Settings() {
    // The cast is unchecked: it holds as long as the panel at the Setting index is the settings
    // panel.
    return static_cast<Main_SettingPanel&>(*Tabs().Panels[static_cast<int>(PanelKind::Setting)]);
  }
};

TEST_F(FrameTest, TheMainScreenOpensOnTheMapAndTabsSwitchUnlessAPanelHoldsThePlayer) {
  Open("Main");
  ASSERT_EQ(Tabs().Panels.size(), 6u);
  EXPECT_TRUE(TabShown(PanelKind::Map));

  Tap("NoteTabBtn");
  EXPECT_TRUE(TabShown(PanelKind::Note));
  EXPECT_FALSE(TabShown(PanelKind::Map));
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Note);
  EXPECT_TRUE(Shown("NoteText"));

  // Each flag has to hold the tabs by itself, so one is raised at a time and lowered again before
  // the next.
  bool* flags[] = {&GlobalData::IsEditorTeam, &GlobalData::IsViewNpcHeroPanel, &GlobalData::IsEquipmentRefinePanel,
                   &GlobalData::IsEquipmentRefreshPanel};
  for (bool* flag : flags) {
    *flag = true;
    // The note tab is still open from the tap above. A held tap must leave both the shown panel
    // and CurrPanel as they were, or the two would disagree.
    Tap("SettingTabBtn");
    EXPECT_TRUE(TabShown(PanelKind::Note));
    EXPECT_FALSE(TabShown(PanelKind::Setting));
    EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Note);
    *flag = false;
  }
  GlobalData::IsShow_GiveItemPanel = true;
  Tap("SettingTabBtn");
  EXPECT_TRUE(TabShown(PanelKind::Setting)) << "give mode does not hold the tabs";
  GlobalData::IsShow_GiveItemPanel = false;

  Tap("SettingClose");
  EXPECT_FALSE(TabShown(PanelKind::Setting));
  // ShowPanel takes an index: 5 is the last of the six panels, and -1 stands for none, which
  // closes the tab that was open.
  Tabs().ShowPanel(5);
  Tabs().ShowPanel(-1);
  for (const auto& tab : Tabs().Panels) EXPECT_FALSE(tab->object().shown());

  // The flags belong to the screen's panels: a flag left set when the screen goes does not lock the next one.
  GlobalData::IsEditorTeam = GlobalData::IsEquipmentRefinePanel = true;
  Open("w1");
  EXPECT_FALSE(GlobalData::IsEditorTeam || GlobalData::IsViewNpcHeroPanel || GlobalData::IsEquipmentRefinePanel ||
               GlobalData::IsEquipmentRefreshPanel);
  for (const auto& tab : Tabs().Panels) EXPECT_FALSE(tab->object().shown()) << "the scene screen opens on no tab";
  Tap("SettingTabBtn");
  EXPECT_TRUE(TabShown(PanelKind::Setting)) << "the new screen's switcher took the place of the old one";
}

// On a screen wider than the layout each tab keeps its views centred over the scene's, with the bottom bar lined up
// beneath them, so that nothing of the scene's panels shows beside an open tab.
TEST_F(FrameTest, OnAWideScreenTheTabsStandCentredOverTheScenesPanels) {
  // The new size is in place before the event announces it, and the screen is opened after both,
  // so it is built for the wide layout.
  backend.size = {2400, 1080};
  InputEvent resized;
  resized.type = InputEvent::Type::Resized;
  engine->Inject(resized);
  Open("w1");
  const struct {
    const char *button, *first, *last;  // the tab button, and the tab's leftmost and rightmost views
  } tabs[] = {{"RoleTabBtn", "HeroListView", "TabView"},
              {"BagTabBtn", "BagView", "BagView"},
              {"NoteTabBtn", "NoteView", "NoteView"},
              {"TeamTabBtn", "TeamListView", "TeamGridView"},
              {"SettingTabBtn", "SettingView", "SettingView"}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.button);
    Tap(tab.button);
    // The tab has just been shown, so the layout is run before its rectangles are read.
    engine->Arrange();
    const float width = engine->ScreenSize().x;
    ASSERT_FLOAT_EQ(width, 2400);
    const Rect first = engine->Find(tab.first)->WorldRect(), last = engine->Find(tab.last)->WorldRect();
    const float left = first.x, right = last.x + last.w;
    // Centred means equal margins: views reaching from 300 to 2100 on a width of 2400 would leave
    // 300 on either side. The tolerance of 4 allows for rounding in the layout.
    EXPECT_NEAR(left, width - right, 4) << "centred";
    EXPECT_NEAR(engine->Find("TabBar")->WorldRect().x, left, 1) << "the bar lines up with the views";
    for (const char* scene_part : {"ObjectList", "ObjectDetail", "MessageLog"}) {
      const Rect r = engine->Find(scene_part)->WorldRect();
      // A scene part that began left of the open tab or ended right of it would show beside it.
      // One unit of slack is allowed at either edge.
      EXPECT_GE(r.x, left - 1) << scene_part;
      EXPECT_LE(r.x + r.w, right + 1) << scene_part;
    }
  }
}

TEST_F(FrameTest, TheLogPutsTheNewestLineFirstAndOutlivesTheScreen) {
  Open("w1");
  const std::string arrival = GlobalData::messageList;  // what the village's first point says on arrival
  MessagePanel::Add("a");
  MessagePanel::Add("b");
  const std::string log = GlobalData::messageList;
  // New lines go in front and each ends in a newline, so adding "a" and then "b" reads "b", "a",
  // then the older text.
  EXPECT_EQ(log, "b\na\n" + arrival);
  Open("w1");
  const std::string shown = MessagePanel::Instance->messageList->text();
  // Opening the scene again may add arrival lines on top, so just the tail is compared. Without
  // this check the unsigned subtraction below could wrap round when the text is shorter than the
  // log.
  ASSERT_GE(shown.size(), log.size());
  EXPECT_EQ(shown.substr(shown.size() - log.size()), log) << "the new screen's arrival comes on top of the old log";
}

TEST_F(FrameTest, TheLogKeepsItsNewestLinesOnly) {
  // With a screen's log and without one, years in one scene leave the newest lines and nothing older.
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    if (shown) {
      Open("w1");
    } else {
      // Drops the instance while the text in GlobalData stays, so the limit has to hold with no
      // label to write to.
      MessagePanel::Instance = {};
    }
    // Adds the numbers 0 to MostLines + 49. That is fifty too many, so 0 to 49 must go, along with
    // whatever stood in the log before, and 50 becomes the last line.
    for (int i = 0; i < MessagePanel::MostLines + 50; ++i) MessagePanel::Add(std::to_string(i));
    const std::string& log = GlobalData::messageList;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), MessagePanel::MostLines);
    // Four characters are three digits and the newline, so this comparison needs MostLines + 49 to
    // be a three-digit number.
    EXPECT_EQ(log.substr(0, 4), std::to_string(MessagePanel::MostLines + 49) + "\n");
    EXPECT_EQ(log.substr(log.size() - 3), "50\n") << "the oldest kept";
    if (shown) {
      EXPECT_EQ(MessagePanel::Instance->messageList->text(), log);
    }
  }
}

TEST_F(FrameTest, TheEnemySliderStandsForTheLevelsOneToTen) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    // Ten levels leave nine steps: level 1 sits at 0, level 7 at 6/9 and level 10 at 1. The way
    // back must give the exact level again although most ninths have no exact float.
    EXPECT_FLOAT_EQ(Main_SettingPanel::SliderOfLevel(level), static_cast<float>(level - 1) / 9.0f);
    EXPECT_EQ(Main_SettingPanel::LevelOfSlider(Main_SettingPanel::SliderOfLevel(level)), level);
  }
  // Set before the screen opens, to see the label take its first text from the stored level.
  GlobalData::Data.EnemyLevel = 7;
  Open("Main");
  EXPECT_EQ(Settings().LevelTxt->text(), "7");
  // Setting the value is enough to store the level, with no further confirmation: the ends 1 and 0
  // give the levels 10 and 1.
  Settings().EnemySlider->SetValue(1);
  EXPECT_EQ(GlobalData::Data.EnemyLevel, 10);
  Settings().EnemySlider->SetValue(0);
  EXPECT_EQ(GlobalData::Data.EnemyLevel, 1);
  EXPECT_EQ(Settings().LevelTxt->text(), "1");
}

TEST_F(FrameTest, HelpUnlocksTheDeveloperOnlyForTheirNameAndPlace) {
  const struct {
    const char* name;
    int scene, point;
    long long stars;
  } cases[] = {
      {XINHUO_DEV_NAME, XINHUO_DEV_SCENE, XINHUO_DEV_POINT, 200},
      {XINHUO_DEV_NAME, XINHUO_DEV_SCENE + 1, XINHUO_DEV_POINT, 0},
      {XINHUO_DEV_NAME, XINHUO_DEV_SCENE, XINHUO_DEV_POINT + 1, 0},
      {"苏小满", XINHUO_DEV_SCENE, XINHUO_DEV_POINT, 0},
  };
  Open("Main");
  Tap("SettingTabBtn");
  // The first case matches in name, scene and point. The other three each have one of these wrong,
  // and that alone must leave the stars at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerHero()->Name = c.name;
    GlobalData::Data.sceneId = c.scene;
    GlobalData::Data.scenePotId = c.point;
    // Cleared for each case, or the 200 of the first would still be there in the next.
    GlobalData::Data.Star = 0;
    Tap("HelpBtn");
    Tap("HelpBtn");
    EXPECT_EQ(GlobalData::Data.Star, c.stars);
    // The answer is the same whether or not the stars were given.
    EXPECT_EQ(Toasts().back(), "不是吧不是吧，这么简单易懂的游戏都不会玩？");
  }
  Tap("AdBtn");
  EXPECT_EQ(Toasts().back(), Settings().ads.at(0));
}

TEST_F(FrameTest, NextMonthAndLeavingAskTheLawFirst) {
  Open("w1");
  const int city = GlobalData::Data.CityStates.front()->Sceneid;
  // Puts the player in the very city that is about to want them.
  GlobalData::Data.sceneId = city;
  CityStateSet::SetWanted(city, true);
  const std::string date = GlobalData::Data.DataTime;
  Tap("NextMonthBtn");
  EXPECT_EQ(Toasts().back(), "你正在被追捕中，无法原地等待");
  EXPECT_EQ(GlobalData::Data.DataTime, date);
  EXPECT_EQ(GlobalData::Data.ActionValue, 100);
  EXPECT_TRUE(Shown("NextMonthBtn"));

  Tap("LeaveBtn");
  EXPECT_EQ(Toasts().back(), "你正在被追捕中，无法离开");
  // The jail mark goes on the last city's entry and the wanted mark on the first's, so with
  // several cities the jail has to be found in an entry other than the current city's.
  GlobalData::Data.CityStates.back()->BeJail = true;
  const size_t before = Toasts().size();
  Tap("LeaveBtn");
  // Counting the toasts shows that a single one was added. Looking at the last one alone would
  // miss a wanted message sent before it.
  ASSERT_EQ(Toasts().size(), before + 1) << "in jail and wanted, only the jail speaks";
  EXPECT_EQ(Toasts().back(), "你正被锁在牢狱中，不可离开");
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "w1");

  GlobalData::Data.CityStates.back()->BeJail = false;
  CityStateSet::SetWanted(city, false);
  Tap("NextMonthBtn");
  EXPECT_NE(GlobalData::Data.DataTime, date);
  // Enough frames for the month's fade to end and the bar to return.
  Frame(90);
  EXPECT_TRUE(Shown("NextMonthBtn")) << "the bar is back once the month has turned";
  // Whoever came by as the month turned is heard out first: the dialogue box keeps the screen until then.
  for (int line = 0; line < 50 && NpcObjectPanel::Instance && NpcObjectPanel::Instance->IsDialog; ++line)
    TapObject(NpcObjectPanel::Instance->npcInteractionPanel->btn->object());
  Tap("LeaveBtn");
  Frame();
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "Main");
  EXPECT_TRUE(engine->Find("MapTabBtn"));
}

TEST_F(FrameTest, TheTimeButtonsSetTheTimeOfDay) {
  Open("w1");
  const struct {
    const char *button, *shown, *time;
  } cases[] = {{"Noon", "正午", "中"}, {"Evening", "晚上", "晚"}, {"Morning", "早晨", "早"}};
  for (const auto& c : cases) {
    Tap(c.button);
    EXPECT_EQ(engine->Find("TimeText")->GetComponent<Text>()->text(), c.shown);
    EXPECT_EQ(GlobalData::CurrTime, c.time);
  }
  const struct {
    double offset;
    int shown;
  } dial[] = {{0, 6}, {0.49, 12}, {-0.49, 0}, {0.5, 6}};
  // The dial reads 6 in the middle, 12 just below +0.5 and 0 just above -0.5. At 0.5 itself it
  // reads 6 again.
  for (const auto& d : dial) EXPECT_EQ(Mian_TimeSilder::DialNumber(d.offset), d.shown) << d.offset;
}

TEST_F(FrameTest, SavingWritesTheWholeSlotOrLeavesTheEarlierSave) {
  Open("Main");
  Tap("SettingTabBtn");
  Tap("SaveBtn");
  EXPECT_EQ(Toasts().back(), "保存成功");
  SaveStore& store = GlobalData::Saves();
  for (const char* key : {"PlayerName1", "PlayerData1", "MyNpcs1", "MyNpcRelatives1", "MyHeros1", "MyData1"})
    EXPECT_TRUE(store.Exists(key)) << key;
  EXPECT_EQ(store.GetString("PlayerName1"), PlayerHero()->Name);
  // A copy of the stored text, to compare with after the failed save.
  const std::string earlier = *store.Get("MyNpcs1");

  // The store refuses the last key of the group, so the group fails inside its transaction.
  {
    SQLite::Database rig(store.File().string(), SQLite::OPEN_READWRITE);
    // The trigger fires on updates, so it needs the save above, which put the MyData1 row there.
    // ABORT undoes just the refused statement; the keys written earlier in the transaction go back
    // only if the whole group is rolled back. The block closes this second connection before the
    // next save.
    rig.exec("CREATE TRIGGER refuse BEFORE UPDATE ON kv WHEN NEW.key = 'MyData1' BEGIN SELECT RAISE(ABORT, 'x'); END");
  }
  // Gold and date are changed so that a key written before the refusal, and not rolled back, would
  // differ from the earlier save.
  PlayerNpc()->Gold += 1;
  GlobalData::Data.DataTime = "9:9";
  Tap("SaveBtn");
  EXPECT_TRUE(Toasts().back().starts_with("保存失败")) << Toasts().back();
  EXPECT_NE(Toasts().back().find(store.File().string()), std::string::npos) << "names the file: " << Toasts().back();
  EXPECT_EQ(*store.Get("MyNpcs1"), earlier);
  EXPECT_NE(store.GetString("PlayerData1"), "9:9");
}

}  // namespace
}  // namespace xh::testing_ui

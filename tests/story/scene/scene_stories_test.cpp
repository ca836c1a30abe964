/*
 * Writes small story files, opens the scene screen on them and checks what the steps do to the
 * player's place, the listed roles and the message log. The helpers nest the XML: interactions go
 * into a role, roles and rules into a line, lines into a root. Stories() hands the text over
 * before Open() builds the screen; then a story starts through StoryLoad, a button, a point or a
 * battle result. Message steps are the probes: a logged line shows that a story got that far, a
 * missing one that it stopped earlier. Place and log are static, so looped cases reset what they
 * compare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "story/scene/scene_fixture.h"

namespace xh::testing_scene {
namespace {

using testing_screen::Message;
using testing_screen::StoriesOf;
using Lines = std::vector<std::string>;

/// A story role and its interactions, as a story line places it.
std::string Role(std::string_view name, const std::vector<std::pair<std::string, std::string>>& interactions) {
  // The values go in unescaped, so a quote, an ampersand or an angle bracket in them would break
  // the XML.
  std::string text = "<e type=\"ROLE\" value=\"" + std::string(name) + "\"><i>";
  for (const auto& [label, story] : interactions) text += "<a type=\"" + label + "\" value=\"" + story + "\"/>";
  return text + "</i></e>";
}
std::string Rule(std::string_view type, std::string_view value) {
  return "<e type=\"" + std::string(type) + "\" value=\"" + std::string(value) + "\"/>";
}
std::string Line(std::string_view name, const std::string& rules) {
  return "<line name=\"" + std::string(name) + "\" value=\"1\">" + rules + "</line>";
}
std::string LinesOf(const std::string& lines) { return "<root>" + lines + "</root>"; }
std::string Step(std::string_view type, std::string_view value) {
  return "<action type=\"" + std::string(type) + "\" value=\"" + std::string(value) + "\"/>";
}

class SceneStories : public SceneTest {
 protected:
  StoryManager& Manager() { return *StoryManager::Instance; }
  // Compares whole lines: a longer message that merely contains the text does not count.
  static long Count(std::string_view line) { return std::ranges::count(Messages(), line); }
};

// Each story is named after its destination, so one string both picks the story and feeds its MAP
// step. The name before the underscore picks the scene, the one after it the point: "长街_街头" lands
// at point 5 of scene 4, while "长街_巷尾" matches no point there and falls back to point 1.
TEST_F(SceneStories, MapPutsThePlayerAtTheLastPointOfTheNameOrPointOneOrOnTheMainScreen) {
  const struct {
    const char* where;
    int scene, pot;
    const char *sceneName, *potName;
  } cases[] = {{"长街_街头", 4, 5, "长街", "街头"},  // the later of two points of that name
               {"长街_巷尾", 4, 1, "长街", "街头"},  // no point of that name
               {"杏林_茶楼", 1, 3, "杏林", "茶楼"}};
  std::vector<std::pair<std::string, std::string>> stories;
  for (const auto& c : cases) stories.emplace_back(c.where, Step("MAP", c.where) + Message("到了"));
  // An empty destination leaves the scene for the main screen. The message behind it must stay out
  // of the log, because the story ends with the screen it ran on.
  stories.emplace_back("leave", Step("MAP", "") + Message("还在"));
  Stories(1, StoriesOf(stories));
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // Cleared for each case, so that the comparison below sees the line of this flight alone.
    GlobalData::messageList.clear();
    Manager().StoryLoad(c.where);
    EXPECT_EQ(GlobalData::Data.sceneId, c.scene);
    EXPECT_EQ(GlobalData::Data.scenePotId, c.pot);
    ASSERT_NE(Scene().CurrPot, nullptr);
    EXPECT_EQ(Scene().CurrPot->Id, c.pot);
    EXPECT_EQ(Scene().SceneName_Text->text(), c.sceneName);
    EXPECT_EQ(Scene().ScenePot_Text->text(), c.potName);
    // A flight is free and writes no arrival line; the story goes on after it.
    EXPECT_EQ(GlobalData::Data.ActionValue, 100);
    EXPECT_EQ(Messages(), Lines{"到了"});
  }
  GlobalData::messageList.clear();
  Manager().StoryLoad("leave");
  EXPECT_EQ(SceneJump::Instance().CurrScene, "Main");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// INJAIL and OUTJAIL carry no value. The first marks the city where the player stands, here scene
// 2; the second looks for the city that holds the player, wherever the player is by then.
TEST_F(SceneStories, OutOfJailThePlayerStandsAtTheCitysJailPoint) {
  GlobalData::Data.sceneId = 2;
  Stories(2, StoriesOf({{"jail", Step("INJAIL", "") + Step("MAP", "杏林_茶楼")},
                        {"free", Step("OUTJAIL", "") + Message("自由")}}));
  Open();
  const auto city = CityStateSet::GetCityState(2);
  Manager().StoryLoad("jail");
  EXPECT_TRUE(city->BeJail);
  // The MAP step has taken the player to scene 1 although city 2 still holds them. The release
  // therefore has a real distance to cover, and the checks on scene 2 below cannot pass by
  // standing still.
  EXPECT_EQ(GlobalData::Data.sceneId, 1);

  Manager().StoryLoad("free");
  EXPECT_FALSE(city->BeJail);
  EXPECT_EQ(GlobalData::Data.sceneId, 2);
  EXPECT_EQ(GlobalData::Data.scenePotId, 2);
  EXPECT_EQ(Scene().SceneName_Text->text(), "临江城");
  EXPECT_EQ(Scene().ScenePot_Text->text(), "牢门");
  EXPECT_EQ(Scene().CurrPot->Id, 2);

  // Nobody is held: the player stays where they are, and the story goes on.
  TapPot(1);
  Manager().StoryLoad("free");
  EXPECT_EQ(GlobalData::Data.scenePotId, 1);
  // The log is not cleared between the two releases, so each run of the story adds one line.
  EXPECT_EQ(Count("自由"), 2);
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// The leading space in the role's name is deliberate: the list shows the name without it, and the
// character table is still matched. The ferryman has no entry in that table, which gives the
// placeholder description.
TEST_F(SceneStories, RolesAreListedBeforePeopleAndTheirButtonsRunTheirStories) {
  auto doctor = std::make_shared<InteractiveObject>();
  doctor->ID = 1;
  doctor->Name = "郎中";
  doctor->Description = "悬壶济世";
  auto scripted = std::make_shared<NpcList>();
  scripted->npcs.push_back(doctor);
  NpcDataMg::Init(scripted);
  Stories(1, StoriesOf({{"cure", Step("DIALOG", "郎中#伸出手来。")}, {"chat", Step("DIALOG", "郎中#今日风大。")}}),
          LinesOf(Line("ferry", Rule("SPOT", "杏林_渡口12") + Role(" 郎中", {{"看病", "cure"}, {"闲谈", "chat"}}) +
                                    Role("船夫", {{"问路", "cure"}}))));
  Open();
  EXPECT_EQ(Listed(), (Lines{"<color=yellow>郎中</color>", "<color=yellow>船夫</color>", "沈月华", "韩松"}));

  // The boatman is tapped first and the doctor last, because the checks after the loop use the
  // second interaction and the boatman has just one.
  const struct {
    int button;
    const char *name, *description;
  } roles[] = {{1, "船夫", "暂无描述"}, {0, "郎中", "悬壶济世"}};
  for (const auto& r : roles) {
    SCOPED_TRACE(r.name);
    TapObject(*List().Box->Child(size_t(r.button)));
    EXPECT_TRUE(Detail().StoryNpcPanel->shown());
    EXPECT_EQ(Detail().InterName->text(), r.name);
    EXPECT_EQ(Detail().Description->text(), r.description);
  }
  // Interactions are numbered from zero, so Inter1 is the second pair, "闲谈", which runs the story
  // "chat".
  EXPECT_EQ(TextOf("Inter1"), "闲谈");
  Tap("Inter1");
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "今日风大。");
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// A STORY rule cuts the reading of the lines short. At point 2 the role before it is placed, while
// the role after it and the whole next line are not. At the first point the shop line does not
// apply, so the reading reaches the road line and lists its role.
TEST_F(SceneStories, AStoryLineStartsItsStoryOnEntryWithTheRolesPlacedBeforeIt) {
  Stories(1, StoriesOf({{"welcome", Message("掌柜迎客") + Step("DIALOG", "掌柜#客官来了。")}}),
          LinesOf(Line("shop", Rule("SPOT", "杏林_东市") + Role("掌柜", {{"买卖", "welcome"}}) +
                                   Rule("STORY", "welcome") + Role("伙计", {{"买卖", "welcome"}})) +
                  Line("road", Role("货郎", {{"买卖", "welcome"}}))));
  Open();
  EXPECT_EQ(Listed().front(), "<color=yellow>货郎</color>");
  EXPECT_FALSE(Shown("StoryPanel"));

  TapPot(2);
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "客官来了。");
  EXPECT_EQ(Count("掌柜迎客"), 1);
  EXPECT_EQ(Listed(), Lines{"<color=yellow>掌柜</color>"});
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// Both cases turn 3:5 into 3:6, by different ways: a move with 5 points left, or a journey whose
// 30 owed points exceed the 20 left and are settled while the screen opens. Turning the month and
// arriving could each evaluate the lines; the hint must still appear once.
TEST_F(SceneStories, AMonthTurnedOnTheWayEvaluatesThePointsStoryLinesOnce) {
  Stories(1, StoriesOf({}), LinesOf(Line("wind", Rule("HINT", "起风了"))));
  const struct {
    const char* what;
    int points, owed;
    bool walk;
  } cases[] = {{"a move", 5, 0, true}, {"a journey", 20, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has left the month at 3:6 and the points changed, so the whole starting
    // state is set again.
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.scenePotId = 1;
    GlobalData::Data.ActionValue = c.points;
    GlobalData::ActionSpend_Temp = c.owed;
    GlobalData::messageList.clear();
    Open();
    if (c.walk) {
      // Opening has already logged the hint once. Without this the walk would count 2.
      GlobalData::messageList.clear();
      TapPot(2);
    }
    EXPECT_EQ(GlobalData::Data.DataTime, "3:6");
    EXPECT_EQ(Count("起风了"), 1);
  }
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// The flight lands at point 3, whose line starts "teahouse" while "go" is still in its MAP step.
// The newer story takes over, and the rest of "go" is dropped, not queued.
TEST_F(SceneStories, AFlightOntoAStoryLinesPointHandsTheStoryOverAtItsFirstStep) {
  Stories(1,
          StoriesOf({{"go", Message("出发") + Step("MAP", "杏林_茶楼") + Message("旧故事接着讲")},
                     {"teahouse", Message("茶香") + Step("DIALOG", "茶博士#客官里边请。") + Message("茶喝完了")}}),
          LinesOf(Line("tea", Rule("SPOT", "杏林_茶楼") + Rule("STORY", "teahouse"))));
  Open();
  Manager().StoryLoad("go");
  EXPECT_EQ(Scene().CurrPot->Id, 3);
  EXPECT_EQ(Manager().CurrentStory(), "teahouse");
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "客官里边请。");
  EXPECT_EQ(Messages(), (Lines{"出发", "茶香"}));
  Tap("Line");
  // Finishing the dialogue resumes "teahouse" after its DIALOG step. The last line of "go" stays
  // absent here too, so the old story does not come back once the new one ends.
  EXPECT_EQ(Messages(), (Lines{"出发", "茶香", "茶喝完了"}));
  EXPECT_FALSE(Shown("StoryPanel"));
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(SceneStories, TheResultOfAStoryBattleRunsOnceOnTheNewSceneScreen) {
  Stories(1, StoriesOf({{"won", Message("凯旋") + Step("DIALOG", "主角#赢了。")}, {"lost", Message("败北")}}));
  const struct {
    bool won;
    const char* story;
  } cases[] = {{true, "凯旋"}, {false, "败北"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.story);
    Open();
    GlobalData::messageList.clear();
    // The two story names are joined by a hash sign, the one for victory first. FightResult picks
    // between them: true runs "won", false runs "lost".
    GlobalData::BattleResult = "won#lost";
    GlobalData::FightResult = c.won;
    // The battle end hands back to the old screen first, just before the new one starts.
    Manager().BattleOver();
    // Had the old screen run the story here, its dialogue would vanish with that screen and the
    // result would be used up.
    EXPECT_TRUE(Messages().empty());
    Open();
    Frame();
    EXPECT_EQ(Messages(), Lines{c.story});
    // The emptied result is what keeps later screens from running the story again.
    EXPECT_TRUE(GlobalData::BattleResult.empty());
    // Just the victory story has a DIALOG step, so the panel is open exactly when the battle was
    // won.
    EXPECT_EQ(Shown("StoryPanel"), c.won);
    // The screen after that shows nothing of the battle.
    Open();
    EXPECT_EQ(Count(c.story), 1);
    EXPECT_FALSE(Shown("StoryPanel"));
  }
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

}  // namespace
}  // namespace xh::testing_scene

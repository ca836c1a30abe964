/*
 * Drives the scene screen through taps and direct calls, and checks the drawn grid, the people
 * list, the detail panels and the stored player state together. Most tests set GlobalData or the
 * people first and then call Open, because the screen builds itself from them while loading. A tap
 * on a point then changes GlobalData, and the labels, colours and list are compared with it. The
 * last test needs no screen and reads role actions straight from XML.
 */
#include <gtest/gtest.h>

#include "core/registries/map_factory.h"
#include "core/rules/law.h"
#include "story/people/npc_object_panel.h"
#include "story/scene/scene_backdrop.h"
#include "story/scene/scene_fixture.h"

namespace xh::testing_scene {
namespace {

class SceneScreen : public SceneTest {
 protected:
  Vec2 PotAt(int id) { return Scene().IdToPot.at(id)->object().localPosition(); }
  // Takes the line as a pointer to member, so one helper serves all directions. Unary * binds
  // tighter than .*, so the point is dereferenced first and the line picked from it.
  bool LineShown(int id, Handle<Object> ScenePot::*line) { return (*Scene().IdToPot.at(id).*line)->shown(); }
};

TEST_F(SceneScreen, TheRingIsDrawnAsASquareFromItsOneWayLinks) {
  Open();
  ASSERT_EQ(Errors(), 0) << Engine::LastError();
  // Each point once; the point that only a diagonal reaches is not drawn.
  EXPECT_EQ(Scene().IdToPot.size(), 4u);
  EXPECT_FALSE(Scene().IdToPot.contains(4));
  EXPECT_EQ(Scene().Content->ChildCount(), 4u);
  // Positions are compared relative to point 1, since the whole grid is shifted to centre the
  // marked point. A step is 280 across and 180 up: right to 2 (280, 0), top to 3 (280, 180), left
  // to 6 (0, 180), and 6's bottom link closes the ring at 1.
  const Vec2 origin = PotAt(1);
  const struct {
    int id;
    Vec2 grid;
  } cells[] = {{2, {280, 0}}, {3, {280, 180}}, {6, {0, 180}}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.id);
    EXPECT_FLOAT_EQ(PotAt(c.id).x - origin.x, c.grid.x);
    EXPECT_FLOAT_EQ(PotAt(c.id).y - origin.y, c.grid.y);
  }
  // A link shows only on the point that lists it.
  EXPECT_TRUE(LineShown(1, &ScenePot::RightLine));
  // Point 1 links right to 2, but 2 lists no link back, so its left line stays hidden.
  EXPECT_FALSE(LineShown(2, &ScenePot::LeftLine));
  EXPECT_TRUE(LineShown(2, &ScenePot::TopLine));
  EXPECT_TRUE(LineShown(3, &ScenePot::LeftLine));
  EXPECT_TRUE(LineShown(6, &ScenePot::ButtomLine));
  EXPECT_FALSE(LineShown(1, &ScenePot::TopLine));
  for (const auto& [id, pot] : Scene().IdToPot) EXPECT_TRUE(pot->object().shown()) << id;

  // Digits leave the label but not the name at the top.
  EXPECT_EQ(Scene().IdToPot.at(1)->ScenePotName->text(), "渡口");
  EXPECT_EQ(Scene().ScenePot_Text->text(), "渡口12");

  // The marked point sits at the centre of the visible area.
  engine->Arrange();
  // Content's parent is the visible area; its centre stays put while the grid moves beneath it.
  const Vec2 centre = Scene().Content->parent()->WorldRect().Center();
  const Vec2 marked = Scene().CurrPotObj->object().WorldRect().Center();
  EXPECT_NEAR(marked.x, centre.x, 0.5);
  EXPECT_NEAR(marked.y, centre.y, 0.5);
}

// Scene 4 is a row, 1-2-3-5, opened at point 1. Point 3 is then two steps, 560, from the centre
// and is hidden; after the walk to 2, both neighbours are one step away and fit.
TEST_F(SceneScreen, OnlyPointsWhollyInsideTheVisibleAreaShow) {
  GlobalData::Data.sceneId = 4;
  Open();
  const auto shown = [&](int id) { return Scene().IdToPot.at(id)->object().shown(); };
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(3)) << "two steps away does not fit";
  TapPot(2);
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(3));
}

TEST_F(SceneScreen, TheListShowsThePeopleHereOutsideTheTeamAndTheCountAgrees) {
  NpcInfoListMg::GetNpcInfo(4)->Die = true;  // died this month: still listed, in grey
  Open();
  // The player and 赵青 also stand at point 1 but are left out as team members, and 柳莺 is in scene
  // 3. The dead 韩松 counts towards the 2 on the point's disc.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"沈月华", "<color=grey>韩松</color>"}));
  EXPECT_EQ(List().Box->Child(0)->name(), "3");
  EXPECT_EQ(Scene().IdToPot.at(1)->Num->text(), "2");
  EXPECT_EQ(Scene().IdToPot.at(2)->Num->text(), "");
  EXPECT_FALSE(Scene().IdToPot.at(2)->NumDisc->shown());
  EXPECT_EQ(Scene().DataTime->text(), "3年5月");
  EXPECT_EQ(Scene().EnergyValue->text(), "90");
}

TEST_F(SceneScreen, MovesFollowLinksEitherWayAndCostTenEach) {
  Open();
  EXPECT_EQ(GlobalData::Data.ActionValue, 100) << "building the grid is free";
  EXPECT_EQ(GlobalData::messageList, "") << "arriving where the player already stands writes no line";

  TapPot(3);  // two steps away: nothing
  EXPECT_EQ(GlobalData::Data.scenePotId, 1);
  EXPECT_EQ(GlobalData::Data.ActionValue, 100);

  TapPot(2);  // only point 1 lists the link
  EXPECT_EQ(GlobalData::Data.scenePotId, 2);
  EXPECT_EQ(GlobalData::Data.ActionValue, 90);
  EXPECT_EQ(Scene().ActionValue->text(), "90");
  // Empty because the people listed at point 1 did not move along and the team is not listed.
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(Scene().IdToPot.at(2)->Image->color, Theme::Get("red"));
  EXPECT_EQ(Scene().IdToPot.at(1)->Image->color, Theme::Get("white"));
  for (int id : GlobalData::Data.Heros)
    EXPECT_EQ(NpcInfoListMg::GetNpcInfo(id)->scenePotId, 2) << "the team walks with the player, member " << id;
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(3)->scenePotId, 1) << "others stay where they are";

  TapPot(1);  // back the other way
  EXPECT_EQ(GlobalData::Data.scenePotId, 1);
  EXPECT_EQ(GlobalData::Data.ActionValue, 80);
  // The newest line comes first, so the return to 渡口12 stands above the earlier arrival at 东市.
  EXPECT_EQ(GlobalData::messageList, "你来到了<color=yellow>渡口12</color>\n你来到了<color=yellow>东市</color>\n");

  TapPot(1);  // the marked point
  EXPECT_EQ(GlobalData::Data.ActionValue, 80);
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// ActionSpend_Temp holds the cost still owed for a journey, and opening the screen settles it and
// zeroes it. 100 - 30 leaves 70 within the month; 20 - 30 falls to -10, so the month turns and 100
// is added, giving 90.
TEST_F(SceneScreen, AJourneyIsPaidOnceAndAMonthTurnedOnTheWayRedrawsOnce) {
  const struct {
    const char* what;
    int before, owed, after;
    const char* date;
  } cases[] = {{"within the month", 100, 30, 70, "3年5月"}, {"turning the month", 20, 30, 90, "3年6月"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.ActionValue = c.before;
    GlobalData::ActionSpend_Temp = c.owed;
    Open();
    EXPECT_EQ(GlobalData::Data.ActionValue, c.after);
    EXPECT_EQ(GlobalData::ActionSpend_Temp, 0);
    EXPECT_EQ(Scene().DataTime->text(), c.date);
    EXPECT_EQ(Scene().ActionValue->text(), std::to_string(c.after));
    // Two entries even after a month change, so nobody is listed twice.
    EXPECT_EQ(Listed().size(), 2u);
  }
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// The step costs 10 with 5 left: 5 - 10 + 100 = 95, and the date goes from 3:5 to 3:6. The single
// arrival line shows that the month's redraw does not enter the point a second time.
TEST_F(SceneScreen, AMoveThatTurnsTheMonthEntersThePointOnce) {
  GlobalData::Data.ActionValue = 5;
  Open();
  TapPot(2);
  EXPECT_EQ(GlobalData::Data.DataTime, "3:6");
  EXPECT_EQ(GlobalData::Data.ActionValue, 95);
  EXPECT_EQ(Scene().ActionValue->text(), "95");
  EXPECT_EQ(Scene().ScenePot_Text->text(), "东市");
  EXPECT_EQ(Scene().CurrPot->Id, 2);
  EXPECT_EQ(GlobalData::messageList, "你来到了<color=yellow>东市</color>\n");
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(SceneScreen, FlyingSetsThePlaceWithoutCostOrArrivalLine) {
  Open();
  // The text form is scene name, underscore, point name. A point name the scene lacks, or no point
  // name, lands on point 1, whereas an unknown scene name throws.
  const struct {
    const char* where;
    int scene, pot;
  } cases[] = {{"杏林_茶楼", 1, 3}, {"远山_不存在", 3, 1}, {"杏林", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Scene().FlyToPot(c.where);
    EXPECT_EQ(GlobalData::Data.sceneId, c.scene);
    EXPECT_EQ(GlobalData::Data.scenePotId, c.pot);
    EXPECT_EQ(Scene().CurrPot->Id, c.pot);
  }
  Scene().FlyToPot(1, 6);
  EXPECT_EQ(Scene().ScenePot_Text->text(), "城门");
  EXPECT_EQ(GlobalData::Data.ActionValue, 100);
  EXPECT_EQ(GlobalData::messageList, "");
  EXPECT_THROW(Scene().FlyToPot("无名之地_渡口"), std::runtime_error);
  // A point that the grid cannot draw is refused at the rebuild.
  EXPECT_THROW(Scene().FlyToPot(1, 4), std::runtime_error);
}

TEST_F(SceneScreen, WhileWantedOnlyTheExitRoleAndTheDeadCanBeChosen) {
  GlobalData::Data.sceneId = 2;
  NpcInfoListMg::GetNpcInfo(3)->sceneId = 2;
  NpcInfoListMg::GetNpcInfo(4)->sceneId = 2;
  NpcInfoListMg::GetNpcInfo(4)->Die = true;
  Open();
  // The wanted state lives in GlobalData's city record, not in the screen, so it survives the
  // engine being replaced in the loop below.
  CityStateSet::SetWanted(2, true);
  auto role = [](const char* name) {
    auto o = std::make_shared<InteractiveObject>();
    o->Name = name;
    o->Description = "暂无描述";
    return o;
  };
  const struct {
    const char* what;
    std::function<void()> choose;
    bool refused;
  } cases[] = {
      {"a role", [&] { List().OnClickObject(role("路人")); }, true},
      {"a living person", [&] { List().OnClickNpcObject(NpcInfoListMg::GetNpcInfo(3)); }, true},
      {"the exit role", [&] { List().OnClickObject(role("出城")); }, false},
      {"a dead person", [&] { List().OnClickNpcObject(NpcInfoListMg::GetNpcInfo(4)); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Detail().DontDisplay();
    engine.reset();  // a fresh screen, so that earlier toasts are gone
    // Reset comes first because make_unique would otherwise construct the new engine while the old
    // one still exists. The new engine also needs its screen builder set before Open.
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kScreen, "layouts/screens/Test.xml"); });
    Open();
    c.choose();
    Frame();
    EXPECT_EQ(Toasted("你正在被通缉"), c.refused);
    EXPECT_EQ(Detail().StoryNpcPanel->shown() || Detail().NpcPanel->shown(), !c.refused);
  }
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(SceneScreen, ChoosingAPersonHidesTheRoleButtonsAndShowsTheCard) {
  auto& p = *NpcInfoListMg::GetNpcInfo(3);
  p.Sex = 1;
  p.Character = 1;
  p.Contribution = 4500;
  p.FaceValue = 11;
  Open();
  auto role = std::make_shared<InteractiveObject>();
  role->Name = "杂货商";
  role->Description = "卖些针头线脑";
  RoleAction ra;
  ra.rolename = "杂货商 ";
  // Two actions fill slots 0 and 1 in the order they are set, so slot 2 must stay hidden.
  ra.Set("买卖", "杂货买卖");
  ra.Set("闲谈", "杂货闲谈");
  Detail().DisPlay(role, ra);
  EXPECT_TRUE(Detail().StoryNpcPanel->shown());
  EXPECT_EQ(Detail().InterName->text(), "杂货商");
  EXPECT_EQ(Detail().InterBtnText[1]->text(), "闲谈");
  EXPECT_TRUE(Detail().InterBtn[1]->shown());
  EXPECT_FALSE(Detail().InterBtn[2]->shown());

  // The first entry is 沈月华. Choosing a person has to hide the role buttons as well as the role's
  // panel, so both are checked.
  TapObject(*List().Box->Child(0));
  EXPECT_FALSE(Detail().StoryNpcPanel->shown());
  EXPECT_FALSE(Detail().InterBtn[0]->shown());
  EXPECT_TRUE(Detail().NpcPanel->shown());
  const NpcObjectPanel& card = *NpcObjectPanel::Instance;
  EXPECT_EQ(card.Name->text(), "沈月华");
  EXPECT_EQ(card.Sex->text(), "女");
  EXPECT_EQ(card.Character->text(), "善");
  EXPECT_EQ(card.Age->text(), "23(80)");
  EXPECT_EQ(card.Race->text(), "人族");
  EXPECT_EQ(card.Fate->text(), "剑宗");
  EXPECT_EQ(card.Charm->text(), "好看(11)");
  EXPECT_EQ(card.Prestige->text(), "4500");
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(SceneScreen, EachSceneShowsTheBackdropOfItsKind) {
  Open();
  // PictureOf works from the id alone, so 18, 11 and 99 need not exist in this world. The picture
  // on display belongs to the open scene 1, a village.
  const struct {
    int scene;
    const char* picture;
  } cases[] = {{18, "art/backdrops/ferry.svg"},
               {11, "art/backdrops/city.svg"},
               {0, "art/backdrops/home.svg"},
               {99, "art/backdrops/wild.svg"}};
  for (const auto& c : cases) EXPECT_EQ(SceneBackdrop::Instance->PictureOf(c.scene), c.picture) << c.scene;
  EXPECT_EQ(SceneBackdrop::Instance->Picture->picture(), "art/backdrops/village.svg");
}

TEST(RoleActions, AnElementGivesItsButtonsInFileOrder) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      R"(<role><a type="买卖" value="s1"/><a type="闲谈" value="s2"/><a type="买卖" value="s3"/></role>)"));
  // A repeated type overwrites the story but keeps its first position: 买卖 is read as s1, then s3,
  // leaving two entries with 买卖 still at index 0. The name keeps its leading space, and StoryOf
  // gives null for a type that was not listed.
  const RoleAction ra = RoleAction::Read(" 杂货商", doc.first_child());
  EXPECT_EQ(ra.rolename, " 杂货商");
  ASSERT_EQ(ra.Interaction.size(), 2u);
  EXPECT_EQ(ra.Interaction[0].first, "买卖");
  EXPECT_EQ(*ra.StoryOf("买卖"), "s3");
  EXPECT_EQ(ra.StoryOf("离开"), nullptr);
}

}  // namespace
}  // namespace xh::testing_scene

/*
 * Drives the world map tab: where markers stand, how many people they count, and what entering a
 * scene costs. ShowMap() opens the screen and the tab, Marker() finds a scene's marker, and
 * ChooseAndEnter() taps it and then the enter button. The tests change the static game data and
 * watch whether the map, the log and the action points follow. The last test stands apart and
 * checks the lookup of scripted characters by name and number.
 */
#include <gtest/gtest.h>

#include "core/rules/calendar.h"
#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "story/scene/scene_fixture.h"
#include "story/travel/npc_data_mg.h"

namespace xh::testing_scene {
namespace {

class WorldMap : public SceneTest {
 protected:
  void ShowMap() {
    Open();
    MapTab().Display();
    Frame();
  }
  // Gives null when the scene has no marker. Destroyed ones are skipped, because a rebuilt map may
  // still hold its old markers; look the marker up again after a rebuild instead of keeping the
  // pointer.
  Main_MapPos* Marker(int sceneId) {
    for (const auto& c : MapTab().MapContent->object().children())
      if (auto* m = c->GetComponent<Main_MapPos>(); m && !c->Destroyed() && m->MapInfo->Id == sceneId) return m;
    return nullptr;
  }
  void ChooseAndEnter(int sceneId) {
    Main_MapPos* m = Marker(sceneId);
    // Stops this helper alone on a missing marker; the calling test goes on to its own checks.
    ASSERT_NE(m, nullptr);
    TapObject(m->object());
    Tap("EnterBtn");
    Frame();
  }
};

TEST_F(WorldMap, TheRegionIsSizedCrosswiseAndMarkersFollowTheirScenes) {
  GlobalData::Data.sceneId = 3;
  GlobalData::Data.scenePotId = 1;
  ShowMap();
  ASSERT_EQ(Errors(), 0) << Engine::LastError();
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Map);
  Object& content = MapTab().MapContent->object();
  EXPECT_FLOAT_EQ(content.placement().size.x, 1000);
  EXPECT_FLOAT_EQ(content.placement().size.y, 600);
  EXPECT_FLOAT_EQ(content.localPosition().x, -125);
  EXPECT_FLOAT_EQ(content.localPosition().y, 150);
  ASSERT_NE(Marker(1), nullptr);
  EXPECT_FLOAT_EQ(Marker(1)->object().localPosition().x, 600);
  EXPECT_FLOAT_EQ(Marker(1)->object().localPosition().y, -350);
  EXPECT_EQ(Marker(2), nullptr) << "a scene at -1 has no place";
  EXPECT_EQ(Marker(0), nullptr) << "no home yet";
  // People outside the team: two at scene 1, one at scene 3, where the player is (yellow).
  EXPECT_EQ(Marker(1)->Num->text(), "2");
  EXPECT_EQ(Marker(3)->Num->text(), "1");
  EXPECT_EQ(Marker(3)->Name->color, Theme::Get("yellow"));
  EXPECT_NE(Marker(1)->Name->color, Theme::Get("yellow"));
  // Moving a person changes the data alone. The count on the marker follows once InitMainMap
  // builds the region again.
  NpcInfoListMg::GetNpcInfo(5)->sceneId = 1;
  MapTab().InitMainMap(1);
  EXPECT_EQ(Marker(3)->Num->text(), "0");

  // The home marker depends on this story value and appears at the next build of the region.
  GlobalData::SetStoryLineData("家", 1);
  MapTab().BigMapBtnClick(1);
  ASSERT_NE(Marker(0), nullptr);
  // Home is given relative to the centre and shifted by half the region's size, 1000 by 600: -289
  // + 500 = 211 and -57 - 300 = -357.
  EXPECT_FLOAT_EQ(Marker(0)->object().localPosition().x, -289 + 500);
  EXPECT_FLOAT_EQ(Marker(0)->object().localPosition().y, -57 - 300);

  // The region buttons are named after their regions.
  ASSERT_EQ(MapTab().BigMapContent->ChildCount(), 1u);
  EXPECT_EQ(MapTab().BigMapContent->Child(0)->name(), "1");
  EXPECT_THROW(MapTab().InitMainMap(9), std::runtime_error);
}

TEST_F(WorldMap, AMonthTurningUnderTheOpenTabShowsTheNewDateAndCounts) {
  ShowMap();
  EXPECT_EQ(MapTab().DataTime->text(), "3年5月");
  NpcInfoListMg::GetNpcInfo(5)->sceneId = 1;
  // Spends all 100 points, which turns the month. Nothing here rebuilds the map by hand, so the
  // new date and the count of 0 show that the tab follows the change itself.
  DataTimeMg::Instance->SpendActionValue(100);
  Frame();
  EXPECT_EQ(MapTab().DataTime->text(), "3年6月");
  EXPECT_EQ(Marker(3)->Num->text(), "0");
}

TEST_F(WorldMap, EnteringTheCurrentSceneIsFreeAndKeepsTheLog) {
  ShowMap();
  // A planted line tells the two kinds of entry apart: staying in the scene keeps it, a journey
  // wipes it.
  GlobalData::messageList = "旧的一行\n";
  ChooseAndEnter(1);
  EXPECT_EQ(SceneJump::Instance().CurrScene, "w1");
  EXPECT_EQ(GlobalData::Data.ActionValue, 100);
  EXPECT_EQ(GlobalData::messageList, "旧的一行\n");
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(WorldMap, EnteringAnotherScenePutsThePlayerAtPointOneForThirty) {
  // Starts away from point 1, so that arriving there is a visible change.
  GlobalData::Data.scenePotId = 6;
  ShowMap();
  GlobalData::messageList = "旧的一行\n";
  ChooseAndEnter(3);
  EXPECT_EQ(GlobalData::Data.sceneId, 3);
  EXPECT_EQ(GlobalData::Data.scenePotId, 1);
  EXPECT_EQ(GlobalData::Data.ActionValue, 70);
  // The 30 points have been paid from the 100 on arrival, and nothing is left owing for a later
  // screen to charge again.
  EXPECT_EQ(GlobalData::ActionSpend_Temp, 0);
  EXPECT_EQ(GlobalData::messageList, "");
  EXPECT_EQ(Scene().SceneName_Text->text(), "远山");
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(WorldMap, TheJailRefusesTheJourney) {
  GlobalData::Data.sceneId = 2;
  ShowMap();
  // The jail closes after the map is already open, so the refusal has to come from the state at
  // the moment of entering.
  CityStateSet::SetJail(2, true);
  ChooseAndEnter(3);
  EXPECT_TRUE(Toasted("你正被锁在牢狱中，不可离开"));
  EXPECT_EQ(GlobalData::Data.sceneId, 2);
  EXPECT_EQ(GlobalData::ActionSpend_Temp, 0);
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// White space is trimmed on both sides of the comparison, in the table and in the request. That
// makes " 地痞 " and "地痞" the same name: the earlier entry, 2, answers to it, while 3 can still be
// reached by number.
TEST(ScriptedCharacters, NamesAreFoundWithoutTheWhiteSpaceAroundThem) {
  auto list = std::make_shared<NpcList>();
  for (auto [id, name] : {std::pair{1, "杂货商"}, {2, " 地痞 "}, {3, "地痞"}}) {
    auto o = std::make_shared<InteractiveObject>();
    o->ID = id;
    o->Name = name;
    list->npcs.push_back(o);
  }
  NpcDataMg::Init(list);
  EXPECT_EQ(NpcDataMg::GetNpc("杂货商 ")->ID, 1);
  EXPECT_EQ(NpcDataMg::GetNpc("地痞")->ID, 2);
  EXPECT_EQ(NpcDataMg::GetNpc("韩松"), nullptr);
  EXPECT_EQ(NpcDataMg::GetNpc(3)->ID, 3);
  EXPECT_EQ(NpcDataMg::GetNpc(7), nullptr);
  // Repeats the entry with id 1. A shared name was accepted above, but a shared id makes Init
  // throw.
  list->npcs.push_back(list->npcs.front());
  EXPECT_ANY_THROW(NpcDataMg::Init(list));
  // The table is static, so it is emptied for the tests that follow.
  NpcDataMg::Init(nullptr);
}

}  // namespace
}  // namespace xh::testing_scene

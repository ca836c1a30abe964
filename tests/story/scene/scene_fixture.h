// A small world for the scene screen and the world map, on the game's own layouts with the story boxes: one region,
// five scenes and a few people, a calendar, and the month change's screen hooks connected as the game connects them.
//
// Scene 1 (杏林) is a ring of four points linked one way around (1 →right 2 →top 3 →left 6 →bottom 1), with a
// point 4 that only a diagonal link of point 2 reaches; point 1's name carries digits. Scene 2 (临江城) is a
// city whose exit role is "出城" and whose jail is its point 2. Scene 3 (远山) has one point; scene 4 (长街) is a
// row of four whose two ends are both called 街头. A test gives a scene its stories with `Stories`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/rules/ports.h"
#include "story/links.h"
#include "story/scene/object_panel.h"
#include "story/scene/objects_panel.h"
#include "story/scene/scene_pos_manager.h"
#include "story/scene/scene_pot.h"
#include "story/screen_fixture.h"
#include "story/travel/main_map_panel.h"
#include "story/travel/npc_data_mg.h"

namespace xh::testing_scene {

constexpr const char* kScreen = R"L(<screen>
  <object name="Calendar" w="0" h="0" component="DataTimeMg"/>
  <include file="panels/scene_view.xml"/>
  <include file="panels/world_map.xml"/>
  <include file="panels/npc_dialog.xml"/>
  <include file="panels/story_boxes.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

struct PotSpec {
  int id;
  const char* name;
  std::vector<std::pair<Positionkind, int>> links;
};

class SceneTest : public testing_screen::ScreenTest {
 protected:
  SceneTest() : ScreenTest(kScreen) {
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.ActionValue = 100;
    GlobalData::Data.EnergyValue = 90;
    GlobalData::Data.sceneId = 1;
    GlobalData::Data.scenePotId = 1;
    MakeWorld();
    MakePeople();
    ConnectStoryPorts();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    CalendarPorts::SceneScreenOpen = nullptr;
    CalendarPorts::ShowEnergy = nullptr;
    CalendarPorts::RebuildScene = nullptr;
    NpcDataMg::Init(nullptr);
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    MapFactory::Init(std::make_shared<MainMaps>());
  }

  void MakeWorld() {
    using P = Positionkind;
    const std::vector<PotSpec> ring = {{1, "渡口12", {{P::Right, 2}}},
                                       {2, "东市", {{P::Top, 3}, {P::RightTop, 4}}},
                                       {3, "茶楼", {{P::Left, 6}}},
                                       {4, "暗巷", {}},
                                       {6, "城门", {{P::Bottom, 1}}}};
    auto region = std::make_shared<MainMap>();
    region->Id = 1;
    region->Name = "青川";
    region->Path = "art/maps/region_1.svg";
    region->Size_X = 600;
    region->Size_Y = 1000;
    AddScene(*region, 1, "杏林", ring, 100, -50);
    AddScene(*region, 2, "临江城", {{1, "城门", {{P::Right, 2}}}, {2, "牢门", {}}}, -1, 200);
    AddScene(*region, 3, "远山", {{1, "山脚", {}}}, 200, 100);
    AddScene(*region, 0, "祖宅", {{1, "正堂", {}}}, -1, -1);
    AddScene(
        *region, 4, "长街",
        {{1, "街头", {{P::Right, 2}}}, {2, "街中", {{P::Right, 3}}}, {3, "街尾", {{P::Right, 5}}}, {5, "街头", {}}}, -1,
        -1);
    auto maps = std::make_shared<MainMaps>();
    maps->Maps.push_back(region);
    MapFactory::Init(maps);

    auto city = std::make_shared<CityState>();
    city->Sceneid = 2;
    city->ExitPotName = "出城";
    city->WantedAllTime = 3;
    city->JailAllTime = 3;
    city->JailSceneid = 2;
    GlobalData::Data.CityStates = {city};
  }

  void AddScene(MainMap& region, int id, const char* name, const std::vector<PotSpec>& pots, float x, float y) {
    Map map;
    map.Id = id;
    map.Name = name;
    for (const PotSpec& spec : pots) {
      auto pot = std::make_shared<ScenePotInfo>();
      pot->MapId = id;
      pot->Id = spec.id;
      pot->Name = spec.name;
      for (auto [kind, link] : spec.links) pot->ScenePotLinks.push_back({kind, link});
      map.ScenePots.push_back(pot);
    }
    const std::string path = "/Map/" + std::to_string(id) + ".json";
    JsonExecute::WriteJSON(GlobalData::UserFolder.string() + path, map, true);
    auto entry = std::make_shared<MapConfigInfo>();
    entry->Id = id;
    entry->Name = name;
    entry->Description = std::string(name) + "的说明";
    entry->Position_X = x;
    entry->Position_Y = y;
    entry->Path = path;
    region.Scenes.push_back(entry);
  }

  /// The player (1, in the team with 2) and two others at scene 1's point 1; one more person at scene 3.
  void MakePeople() {
    auto races = std::make_shared<RaceList>();
    auto race = std::make_shared<Race>();
    race->Name = "人族";
    race->Lifetime = 80;
    races->Races.push_back(race);
    RaceInfo::Init(races);
    auto fates = std::make_shared<FateList>();
    auto fate = std::make_shared<Fate>();
    fate->Name = "剑宗";
    fates->Fates.push_back(fate);
    FateInfo::Init(fates);

    auto list = std::make_shared<NpcInfoList>();
    const struct {
      int id;
      const char *xing, *ming;
      int scene, pot;
    } people[] = {{1, "李", "玄", 1, 1},
                  {2, "赵", "青", 1, 1},
                  {3, "沈", "月华", 1, 1},
                  {4, "韩", "松", 1, 1},
                  {5, "柳", "莺", 3, 1}};
    for (const auto& p : people) {
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = p.id;
      npc->Xing = p.xing;
      npc->Ming = p.ming;
      npc->Age = 23;
      npc->MaxAge = 80;
      npc->sceneId = p.scene;
      npc->scenePotId = p.pot;
      npc->Faces = std::vector<int>(10, 0);
      list->NpcInfos.push_back(npc);
    }
    NpcInfoListMg::Init(list);
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    GlobalData::Data.Heros = {1, 2};
  }

  /// Hero records for these people, all of one level, in place of whatever the registry held.
  static void GiveHeroes(std::initializer_list<int> ids, int level = 0) {
    auto heroes = std::make_shared<HeroInfoList>();
    for (int id : ids) {
      auto hero = std::make_shared<HeroInfo>();
      hero->Id = id;
      hero->Level = level;
      heroes->HeroinfoList.push_back(hero);
    }
    HeroInfoListMg::Init(heroes);
  }

  /// Gives a scene a story file and a story-line file.
  void Stories(int sceneId, std::string_view stories, std::string_view lines = "<root/>") {
    const std::string name = "scene" + std::to_string(sceneId);
    StoryInfoMg::AddText(StoryFileKind::Stories, name, stories);
    StoryInfoMg::AddText(StoryFileKind::Lines, name + "_lines", lines);
    const auto entry = MapFactory::GetMapConfigInfo(sceneId);
    entry->Story = name;
    entry->Storypot = name + "_lines";
  }

  void Open() {
    engine->LoadScreenNow("w1");
    Frame();
  }
  void TapPot(int id) {
    ScenePot* pot = Scene().IdToPot.at(id).get();
    ASSERT_NE(pot, nullptr);
    TapObject(pot->ClickBtn->object());
  }

  ScenePosManager& Scene() { return *ScenePosManager::Instance; }
  ObjectsPanel& List() { return *Scene().ObjectsPanel; }
  ObjectPanel& Detail() { return *Scene().ObjectPanel; }
  Main_MapPanel& MapTab() { return *engine->FindComponent<Main_MapPanel>(); }

  /// The labels of the object list, in order.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const auto& b : List().Box->children())
      if (!b->Destroyed()) out.push_back(b->Child(0)->GetComponent<Text>()->text());
    return out;
  }
  /// Whether some floating text on the screen reads this.
  bool Toasted(std::string_view text) {
    for (Object* root : engine->Roots())
      for (Text* t : root->GetComponentsInChildren<Text>())
        if (t->object().ShownInHierarchy() && t->PlainText() == text && t->object().parent() &&
            t->object().parent()->name() == "TextHud_N")
          return true;
    return false;
  }
};

}  // namespace xh::testing_scene

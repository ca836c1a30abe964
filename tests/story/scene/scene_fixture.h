// A small world for the scene screen and the world map, on the game's own layouts: one region, three scenes and a
// few people, a calendar, and the screen hooks of the month change connected as the game connects them.
//
// Scene 1 (杏林) is a ring of four points linked one way around (1 →right 2 →top 3 →left 6 →bottom 1), with a
// point 4 that only a diagonal link of point 2 reaches; point 1's name carries digits. Scene 2 (临江城) is a
// city whose exit role is "出城". Scene 3 (远山) has one point; scene 4 (长街) is a row of three.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/rules/ports.h"
#include "platform/fake_backend.h"
#include "platform/io/temp_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"
#include "story/links.h"
#include "story/register.h"
#include "story/scene/object_panel.h"
#include "story/scene/objects_panel.h"
#include "story/scene/scene_pos_manager.h"
#include "story/scene/scene_pot.h"
#include "story/travel/main_map_panel.h"
#include "world/register.h"

namespace xh::testing_scene {

constexpr const char* kScreen = R"L(<screen>
  <object name="Calendar" w="0" h="0" component="DataTimeMg"/>
  <object name="Story" w="0" h="0" component="StoryManager"/>
  <include file="panels/scene_view.xml"/>
  <include file="panels/world_map.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

struct PotSpec {
  int id;
  const char* name;
  std::vector<std::pair<Positionkind, int>> links;
};

class SceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterStoryTypes();
  }

  SceneTest() {
    GlobalData::Data = {};
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.ActionValue = 100;
    GlobalData::Data.EnergyValue = 90;
    GlobalData::Data.sceneId = 1;
    GlobalData::Data.scenePotId = 1;
    GlobalData::messageList.clear();
    GlobalData::ActionSpend_Temp = 0;
    saved_ = GlobalData::UserFolder;
    GlobalData::UserFolder = dir_.path();
    MakeWorld();
    MakePeople();

    ConnectStoryPorts();

    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kScreen, "layouts/screens/Test.xml"); });
    errors_before = Engine::ErrorCount();
  }
  ~SceneTest() override {
    CalendarPorts::SceneScreenOpen = nullptr;
    CalendarPorts::ShowEnergy = nullptr;
    CalendarPorts::RebuildScene = nullptr;
    engine.reset();
    Theme::Clear();
    Time::SetClock(nullptr);
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    MapFactory::Init(std::make_shared<MainMaps>());
    GlobalData::UserFolder = saved_;
    GlobalData::Data = {};
    GlobalData::messageList.clear();
    GlobalData::ActionSpend_Temp = 0;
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
    AddScene(*region, 4, "长街", {{1, "街头", {{P::Right, 2}}}, {2, "街中", {{P::Right, 3}}}, {3, "街尾", {}}}, -1, -1);
    auto maps = std::make_shared<MainMaps>();
    maps->Maps.push_back(region);
    MapFactory::Init(maps);

    auto city = std::make_shared<CityState>();
    city->Sceneid = 2;
    city->ExitPotName = "出城";
    city->WantedAllTime = 3;
    city->JailAllTime = 3;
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

  void Open() {
    engine->LoadScreenNow("w1");
    Frame();
  }
  void Frame() {
    now += 1.0 / 60;
    engine->RunFrame();
  }
  /// A finger on an object, wherever it is shown.
  void TapObject(Object& o) {
    engine->Arrange();
    const Vec2 p = o.WorldRect().Center();
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
    Frame();
  }
  void Tap(std::string_view name) {
    engine->Arrange();
    Object* o = engine->Find(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    TapObject(*o);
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
  int Errors() const { return Engine::ErrorCount() - errors_before; }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  testing::TempFolder dir_;
  std::filesystem::path saved_;
  int errors_before = 0;
};

}  // namespace xh::testing_scene

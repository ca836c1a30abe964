// A small world for the story engine's tests: the village "杏花村" (scene 1) with three points, whose story and
// story-line files each test writes itself; a player character 林青 with a bag; and the game's own story boxes
// on a screen. The scene screen stands in as a recorder of where stories send the player.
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
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/fake_backend.h"
#include "platform/io/log.h"
#include "platform/io/temp_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "story/engine/story_manager.h"
#include "story/ports.h"
#include "story/register.h"
#include "story/scene/scene_pos_manager.h"
#include "world/faces/face_array.h"
#include "world/ports.h"
#include "world/register.h"

namespace xh::testing_story {

/// Where the stories sent the player, as the scene screen was asked.
inline std::vector<std::string> flights;

constexpr const char* kScreen = R"L(<screen>
  <include file="panels/story_boxes.xml"/>
  <include file="panels/portrait.xml" name="Face" shown="false"/>
  <include file="panels/face_panel.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

class StoryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterStoryTypes();
  }

  void SetUp() override {
    GlobalData::Data = {};
    GlobalData::Data.DataTime = "1:1";
    GlobalData::messageList.clear();
    GlobalData::BattleResult.clear();
    saved_ = GlobalData::UserFolder;
    GlobalData::UserFolder = dir_.path();
    log::CaptureForTests(&log_);

    ItemArray items;
    auto medicine = std::make_shared<Consumable>();
    medicine->Id = 54;
    medicine->Name = "金创药";
    medicine->ItemType = ItemType::Consumable;
    items.consumables.push_back(medicine);
    auto helmet = std::make_shared<Equipment>();
    helmet->Id = 20;
    helmet->Name = "斗笠";
    helmet->ItemType = ItemType::Equipment;
    items.equipments.push_back(helmet);
    Knapsack::Init(std::make_shared<ItemArray>(items));

    auto regions = std::make_shared<MainMaps>();
    regions->Maps.push_back(std::make_shared<MainMap>());
    regions->Maps.back()->Id = 1;
    for (auto [id, name, story, lines] :
         {std::tuple{1, "杏花村", "village", "village_lines"}, std::tuple{2, "集市", "", "market_lines"}}) {
      Map map;
      map.Id = id;
      map.Name = name;
      for (int p = 1; p <= 3; ++p) {
        map.ScenePots.push_back(std::make_shared<ScenePotInfo>());
        map.ScenePots.back()->MapId = id;
        map.ScenePots.back()->Id = p;
        map.ScenePots.back()->Name = "地点" + std::to_string(p);
      }
      const std::string path = "/Map/" + std::to_string(id) + ".json";
      JsonExecute::WriteJSON(GlobalData::UserFolder.string() + path, map, true);
      auto entry = std::make_shared<MapConfigInfo>();
      entry->Id = id;
      entry->Name = name;
      entry->Path = path;
      entry->Story = story;
      entry->Storypot = lines;
      regions->Maps.back()->Scenes.push_back(entry);
    }
    MapFactory::Init(regions);
    GlobalData::Data.sceneId = 1;
    GlobalData::Data.scenePotId = 1;

    auto races = std::make_shared<RaceList>();
    races->Races.push_back(std::make_shared<Race>());
    races->Races.back()->Lifetime = 80;
    RaceInfo::Init(races);
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return GetFaceValue(faces); };
    WorldPorts::StoryLoad = StoryManager::RunOnScreen;

    auto people = std::make_shared<NpcInfoList>();
    player = std::make_shared<NpcInfo>();
    player->Id = 1;
    player->Xing = "林";
    player->Ming = "青";
    player->Age = 20;
    people->NpcInfos.push_back(player);
    NpcInfoListMg::Init(people);
    auto heroes = std::make_shared<HeroInfoList>();
    hero = std::make_shared<HeroInfo>();
    hero->Id = 1;
    heroes->HeroinfoList.push_back(hero);
    HeroInfoListMg::Init(heroes);
    GlobalData::Data.Heros = {1};

    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kScreen, "layouts/screens/Test.xml"); });
    Files("<root/>");
    errors_before = Engine::ErrorCount();
    engine->LoadScreenNow("w1");
    flights.clear();
    if (SceneRecorder()) {
      scene_ = engine->Find("StoryManager")->AddChild("Scene")->AddComponent<ScenePosManager>();
      ScenePosManager::Instance = Handle<ScenePosManager>(scene_);
    }
  }

  void TearDown() override {
    ScenePosManager::Instance = {};
    WorldPorts::StoryLoad = nullptr;
    RegistryPorts::FaceValue = nullptr;
    RaceInfo::Init(std::make_shared<RaceList>());
    engine.reset();
    Theme::Clear();
    Time::SetClock(nullptr);
    StoryInfoMg::Clear();
    StoryPorts::OpenStore = nullptr;
    StoryPorts::StartBattle = nullptr;
    StoryPorts::OpenOrigin = nullptr;
    StoryPorts::OpenContribute = nullptr;
    log::CaptureForTests(nullptr);
    GlobalData::UserFolder = saved_;
    GlobalData::Data = {};
    GlobalData::messageList.clear();
    GlobalData::BattleResult.clear();
  }

  /// Registers the village's two files and binds them.
  void Files(std::string_view stories, std::string_view lines = "<root/>") {
    StoryInfoMg::Clear();
    StoryInfoMg::AddText(StoryFileKind::Stories, "village", stories);
    StoryInfoMg::AddText(StoryFileKind::Lines, "village_lines", lines);
    if (StoryManager::Instance) Manager().LoadSceneStory(1);
  }
  /// One story file of the named stories, each a list of steps written as XML elements.
  static std::string StoriesOf(const std::vector<std::pair<std::string, std::string>>& stories) {
    std::string text = "<root>";
    for (const auto& [name, steps] : stories) text += "<story name=\"" + name + "\">" + steps + "</story>";
    return text + "</root>";
  }

  StoryManager& Manager() { return *StoryManager::Instance; }
  void Frame() {
    now += 1.0 / 60;
    engine->RunFrame();
  }
  /// A finger on a shown control, found by its layout name.
  void Tap(std::string_view name) {
    engine->Arrange();
    Object* o = engine->Find(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    const Vec2 p = o->WorldRect().Center();
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
    Frame();
  }
  /// Whether the scene screen's moves are the recorder of these tests. Once the scene screen itself is linked in,
  /// its own definitions replace the recorder, and its own tests cover the moves.
  static bool SceneRecorder() {
    ScenePosManager probe;
    try {
      probe.FlyToPot("?");
    } catch (const std::exception&) {
    }
    const bool recorded = flights == std::vector<std::string>{"?"};
    flights.clear();
    return recorded;
  }
  bool Shown(std::string_view name) { return engine->Find(name) != nullptr; }
  /// The text of an object, or of a button's label.
  std::string TextOf(std::string_view name) {
    Object* o = engine->Find(name, true);
    if (!o) return "(no " + std::string(name) + ")";
    const auto texts = o->GetComponentsInChildren<Text>();
    return texts.empty() ? "(no text)" : texts.front()->text();
  }
  /// The message log, oldest line first, each without its newline.
  std::vector<std::string> Messages() const {
    std::vector<std::string> lines;
    std::string_view log = GlobalData::messageList;
    while (!log.empty()) {
      const size_t nl = log.find('\n');
      lines.insert(lines.begin(), std::string(log.substr(0, nl)));
      log.remove_prefix(nl == std::string_view::npos ? log.size() : nl + 1);
    }
    return lines;
  }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  std::shared_ptr<NpcInfo> player;
  std::shared_ptr<HeroInfo> hero;
  std::vector<std::string> log_;
  /// Errors that escaped a handler before the test began.
  int errors_before = 0;

 private:
  testing::TempFolder dir_;
  std::filesystem::path saved_;
  ScenePosManager* scene_ = nullptr;
};

}  // namespace xh::testing_story

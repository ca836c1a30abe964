// A small world for the story engine's tests: the village "杏花村" (scene 1) with three points, whose story and
// story-line files each test writes itself; a player character 林青 with a bag; and the game's own story boxes
// on a screen without the scene view; the stories that move the player run on the scene screen's own fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "story/engine/story_manager.h"
#include "story/ports.h"
#include "story/screen_fixture.h"
#include "world/faces/face_array.h"
#include "world/ports.h"

namespace xh::testing_story {

using testing_screen::Message;
using testing_screen::StoriesOf;

// The default screen for the story tests. GamesTest passes its own XML to the constructor instead,
// so a box that a test taps or reads has to be included in the screen its fixture uses.
constexpr const char* kScreen = R"L(<screen>
  <include file="panels/story_boxes.xml"/>
  <include file="panels/portrait.xml" name="Face" shown="false"/>
  <include file="panels/face_panel.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

class StoryTest : public testing_screen::ScreenTest {
 protected:
  explicit StoryTest(const char* screen = kScreen) : ScreenTest(screen) {}

  // Global data and registries are filled before the screen is loaded at the end, so what starts
  // with the screen finds the world in place. Much of this state is global and outlives a test.
  void SetUp() override {
    GlobalData::Data.DataTime = "1:1";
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
    // Scene 1 names both a story file and a story-line file. Scene 2 has an empty story name,
    // which gives the tests a scene with a story-line file alone.
    for (auto [id, name, story, lines] :
         {std::tuple{1, "杏花村", "village", "village_lines"}, std::tuple{2, "集市", "", "market_lines"}}) {
      Map map;
      map.Id = id;
      map.Name = name;
      for (int p = 1; p <= 3; ++p) {
        map.ScenePots.push_back(std::make_shared<ScenePotInfo>());
        map.ScenePots.back()->MapId = id;
        map.ScenePots.back()->Id = p;
        // Point 2 becomes 地点2, the name that a SPOT rule such as 杏花村_地点2 refers to.
        map.ScenePots.back()->Name = "地点" + std::to_string(p);
      }
      const std::string path = "/Map/" + std::to_string(id) + ".json";
      JsonExecute::WriteJSON(GlobalData::UserFolder.string() + path, map, true);
      auto entry = std::make_shared<MapConfigInfo>();
      entry->Id = id;
      entry->Name = name;
      // The entry keeps the path without the user folder, for example /Map/1.json, while the file
      // itself is written below that folder.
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
    // The test keeps a pointer to the same object that it registers, so setting player->Gold is
    // seen by the stories and their changes are seen by the test. The hero below shares Id 1 with
    // this person.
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

    // Registers the two names with empty files, so scene 1 has something to bind when the screen
    // loads.
    Files("<root/>");
    engine->LoadScreenNow("w1");
  }

  // Clears the ports because tests put lambdas there that capture the fixture or local variables,
  // which would dangle in the next test. The log capture ends here for the same reason: it points
  // at a member.
  void TearDown() override {
    ScreenTest::TearDown();
    WorldPorts::StoryLoad = nullptr;
    RegistryPorts::FaceValue = nullptr;
    RaceInfo::Init(std::make_shared<RaceList>());
    StoryPorts::OpenStore = nullptr;
    StoryPorts::StartBattle = nullptr;
    StoryPorts::OpenOrigin = nullptr;
    StoryPorts::OpenContribute = nullptr;
    log::CaptureForTests(nullptr);
  }

  /// Registers the village's two files and binds them.
  void Files(std::string_view stories, std::string_view lines = "<root/>") {
    // Clearing first lets a test call this repeatedly, with the new texts replacing the old. The
    // names must match those SetUp gave scene 1. Without a manager the texts are registered but
    // not bound.
    StoryInfoMg::Clear();
    StoryInfoMg::AddText(StoryFileKind::Stories, "village", stories);
    StoryInfoMg::AddText(StoryFileKind::Lines, "village_lines", lines);
    if (StoryManager::Instance) Manager().LoadSceneStory(1);
  }
  // Needs a loaded screen, since the instance is not checked.
  StoryManager& Manager() { return *StoryManager::Instance; }
  std::shared_ptr<NpcInfo> player;
  std::shared_ptr<HeroInfo> hero;
  std::vector<std::string> log_;
};

}  // namespace xh::testing_story

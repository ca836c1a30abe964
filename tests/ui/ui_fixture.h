// The game as a player meets it, without a window: the shipped tables of a quick start in a user folder of the
// test's own, the title screen's kept objects (calendar, people), and then the main screen or the scene screen
// with their real layouts. Taps go through the engine's hit test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "battle/skills/skill_info.h"
#include "core/feedback/text_hud.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/scene_jump.h"
#include "core/startup/config_table.h"
#include "core/startup/load_game.h"
#include "platform/fake_backend.h"
#include "platform/finger.h"
#include "platform/io/files.h"
#include "platform/io/random.h"
#include "platform/io/resources.h"
#include "platform/io/save_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_ui {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path shipped = XINHUO_SHIPPED_DATA;
    ASSERT_TRUE(std::filesystem::exists(shipped / "Config.txt")) << shipped;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    user_ = std::filesystem::temp_directory_path() / ("xinhuo-ui-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(user_);
    std::filesystem::copy(shipped, user_, std::filesystem::copy_options::recursive);

    ConnectGame();
    GlobalData::SetFolders(user_, shipped);
    // The skill definitions ship beside the programs, where the game reads them.
    Resources::SetRoot(XINHUO_PROGRAM_DIR);
    SkillInfo::Unload();
    GlobalData::SaveIndex = "1";
    GlobalData::messageList.clear();
    GlobalData::CurrTime = "早";
    Random::Seed(7);
    const auto text = ReadText(user_ / "Config.txt");
    ASSERT_TRUE(text.has_value());
    const auto config = ConfigTable::Parse(*text);
    LoadRequest request;
    request.folder = user_;
    request.config = &config;
    request.saves = &GlobalData::Saves();
    request.kind = StartKind::Continue;
    ASSERT_EQ(LoadGame(request, LoadReceivers::ForGame()), "Main");
    // The quick start stands at the village gate, whose welcome story would cover the scene screen.
    GlobalData::SetStoryLineData("回村", 1);

    WorldPorts::StoryLoad = [this](const std::string& story) { stories.push_back(story); };
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view name) { return Layouts::BuildScreen(name); });
    engine->LoadScreenNow("Title");
    errors_ = Engine::ErrorCount();
  }
  void TearDown() override {
    EXPECT_EQ(Engine::ErrorCount(), errors_) << Engine::LastError();
    engine.reset();
    NpcManager::Instance = nullptr;
    WorldPorts::StoryLoad = nullptr;
    Theme::Clear();
    Time::SetClock(nullptr);
    GlobalData::SetFolders({}, {});
    GlobalData::ClickedHeroInfo = nullptr;
    SkillInfo::Unload();
    Resources::SetRoot({});
    std::error_code ignored;
    std::filesystem::remove_all(user_, ignored);
  }

  /// Loads a screen as the scene switcher does, and lets it start.
  void Open(std::string_view screen) {
    SceneJump::Instance().JumpToScene(screen);
    Frame(2);
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  /// A finger on a shown control, found by its layout name.
  void Tap(std::string_view name) { TapIn(nullptr, name); }
  /// The same, looking only below `within` (list entries are named by number, like the map's region buttons).
  void TapIn(Object* within, std::string_view name) {
    engine->Arrange();
    Object* o = within ? within->FindDeep(name) : engine->Find(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    TapObject(*o);
  }
  /// A finger on the middle of an object already found (entries of a list share one name).
  void TapObject(Object& o) {
    test::PressAndLift(*engine, o);
    Frame();
  }
  bool Shown(std::string_view name) {
    Object* o = engine->Find(name, true);
    return o && o->ShownInHierarchy();
  }
  /// The toasts that are up, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (!TextHud::Instance) return out;
    for (const auto& e : TextHud::Instance->mText_FlyAndBomb->mList)
      if (e.label && e.label->object().ShownInHierarchy()) out.push_back(e.label->text());
    return out;
  }
  static std::shared_ptr<HeroInfo> PlayerHero() { return HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.front()); }
  static std::shared_ptr<NpcInfo> PlayerNpc() {
    return NpcInfoListMg::GetNpcInfo_IncludeDie(GlobalData::Data.Heros.front());
  }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> stories;

 private:
  std::filesystem::path user_;
  int errors_ = 0;
};

}  // namespace xh::testing_ui

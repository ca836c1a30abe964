// What the story folder's screen tests share: a temporary data folder, a clock that the test moves, one screen
// of the game's own layouts on a fake backend, and a finger and eyes on it: taps on shown controls, the texts
// shown and the message log. Each fixture builds its own small world on top.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/global_data.h"
#include "core/register.h"
#include "platform/fake_backend.h"
#include "platform/finger.h"
#include "platform/io/temp_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"
#include "story/engine/story_manager.h"
#include "story/register.h"
#include "world/register.h"

namespace xh::testing_screen {

/// One story file of the named stories, each a list of steps written as XML elements.
inline std::string StoriesOf(const std::vector<std::pair<std::string, std::string>>& stories) {
  std::string text = "<root>";
  for (const auto& [name, steps] : stories) text += "<story name=\"" + name + "\">" + steps + "</story>";
  return text + "</root>";
}

inline std::string Message(std::string_view text) {
  return "<action type=\"MESSAGE\" value=\"" + std::string(text) + "\"/>";
}

class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterStoryTypes();
  }

  /// Every screen that the test loads is built from this layout text.
  explicit ScreenTest(const char* screen) {
    GlobalData::Data = {};
    ClearGlobals();
    saved_ = GlobalData::UserFolder;
    GlobalData::UserFolder = dir_.path();
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder(
        [screen](std::string_view) { return Layouts::BuildText(screen, "layouts/screens/Test.xml"); });
    errors_before = Engine::ErrorCount();
  }
  ~ScreenTest() override {
    engine.reset();
    StoryInfoMg::Clear();
    Theme::Clear();
    Time::SetClock(nullptr);
    GlobalData::UserFolder = saved_;
    GlobalData::Data = {};
    ClearGlobals();
  }
  /// The screen goes before the fixtures' worlds, which its components may still read as they are destroyed.
  void TearDown() override { engine.reset(); }

  void Frame() {
    now += 1.0 / 60;
    engine->RunFrame();
  }
  /// A finger on an object, wherever it is shown.
  void TapObject(Object& o) {
    test::PressAndLift(*engine, o);
    Frame();
  }
  /// A finger on a shown control, found by its layout name.
  void Tap(std::string_view name) {
    engine->Arrange();
    Object* o = engine->Find(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    TapObject(*o);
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
  static std::vector<std::string> Messages() {
    std::vector<std::string> lines;
    std::string_view log = GlobalData::messageList;
    while (!log.empty()) {
      const size_t nl = log.find('\n');
      lines.insert(lines.begin(), std::string(log.substr(0, nl)));
      log.remove_prefix(nl == std::string_view::npos ? log.size() : nl + 1);
    }
    return lines;
  }
  /// Errors that escaped a handler since the test began.
  int Errors() const { return Engine::ErrorCount() - errors_before; }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  int errors_before = 0;

 private:
  static void ClearGlobals() {
    GlobalData::messageList.clear();
    GlobalData::BattleResult.clear();
    GlobalData::FightResult = false;
    GlobalData::ActionSpend_Temp = 0;
  }

  testing::TempFolder dir_;
  std::filesystem::path saved_;
};

}  // namespace xh::testing_screen

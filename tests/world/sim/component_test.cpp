// The simulation as the title screen makes it: one component for the whole game, kept across screen loads.
#include <gtest/gtest.h>

#include "core/register.h"
#include "platform/fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "world/register.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

// Registers the types once for the suite, then gives each test its own engine on a fake backend
// with a clock that moves only when the test moves it.
class SimulationComponentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
  }
  SimulationComponentTest() {
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    // Other is an empty screen that brings no simulation, so one found after loading it must have
    // been kept from before.
    engine->SetScreenBuilder([](std::string_view name) {
      if (name == "Other") return Layouts::BuildText("<screen/>", "layouts/screens/Other.xml");
      return Layouts::BuildScreen(name);
    });
  }
  // The engine goes first, while theme and clock are still set. The clock must be dropped too,
  // since its function captures this fixture.
  ~SimulationComponentTest() override {
    engine.reset();
    Theme::Clear();
    Time::SetClock(nullptr);
  }
  void Load(const char* screen) {
    engine->LoadScreenNow(screen);
    for (int i = 0; i < 2; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  int Copies() const {
    int n = 0;
    for (Object* root : engine->Roots()) n += int(root->GetComponentsInChildren<NpcManager>().size());
    return n;
  }

  double now = 0;
  test::FakeBackend backend;
  // Declared after the backend it is built on, so it is also destroyed before it.
  std::unique_ptr<Engine> engine;
};

TEST_F(SimulationComponentTest, TheTitleScreenMakesOneThatOutlivesEveryLoad) {
  Load("Title");
  ASSERT_TRUE(NpcManager::Instance);
  NpcManager* first = NpcManager::Instance.get();
  EXPECT_EQ(first->object().Root(), &engine->KeepAlive());
  // Loading Title twice in a row is the case where a second copy could appear.
  for (const char* screen : {"Other", "Title", "Title", "Other"}) {
    Load(screen);
    EXPECT_EQ(Copies(), 1) << screen;
    EXPECT_EQ(NpcManager::Instance.get(), first) << screen;
  }
}

}  // namespace
}  // namespace xh

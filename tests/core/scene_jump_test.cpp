/*
 * Checks that a jump waits for the end of the frame and then replaces all open screens with a
 * single one.
 */
#include "core/scene_jump.h"

#include <gtest/gtest.h>

#include "platform/fake_backend.h"
#include "platform/scene/engine.h"

namespace xh {
namespace {

TEST(SceneJump, OpensTheNamedScreenInPlaceOfEveryScreenAtTheEndOfTheFrame) {
  test::FakeBackend backend;
  Engine engine(backend);
  // Bare objects stand for the screens, as only their names and number matter here.
  engine.SetScreenBuilder([](std::string_view) { return std::make_unique<Object>(); });
  engine.LoadScreenNow("w1");
  // Opens on top of w1, which gives the jump two screens to clear.
  engine.LoadScreenNow("Fight", true);

  SceneJump::Instance().JumpToScene(SceneName::Scene);
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "w1");
  EXPECT_EQ(engine.screens().size(), 2u) << "not before the frame ends";
  engine.RunFrame();
  ASSERT_EQ(engine.screens().size(), 1u) << "the battle screen and the old scene screen are both gone";
  EXPECT_EQ(engine.screens()[0]->name(), "w1");
}

}  // namespace
}  // namespace xh

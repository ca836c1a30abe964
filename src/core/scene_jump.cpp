#include "core/scene_jump.h"

#include "platform/scene/engine.h"

namespace xh {

SceneJump& SceneJump::Instance() {
  static SceneJump jump;
  return jump;
}

void SceneJump::JumpToScene(std::string_view sceneName) {
  CurrScene = std::string(sceneName);
  Engine::Get().LoadScreen(CurrScene);
}

}  // namespace xh

// The scene screen's moves as the story engine sees them while the scene screen is built apart from it. These
// weak definitions keep the story library whole on its own; the scene screen's definitions replace them.
#include <stdexcept>

#include "story/scene/scene_pos_manager.h"

namespace xh {
namespace {

[[noreturn]] void NoScene() { throw std::runtime_error("场景界面不在这个程序里"); }

}  // namespace

[[gnu::weak]] void ScenePosManager::InitScenePots(std::shared_ptr<Map>) { NoScene(); }
[[gnu::weak]] void ScenePosManager::EnterToScenePot(int, int) { NoScene(); }
[[gnu::weak]] void ScenePosManager::ScenePotClick(ScenePot&) { NoScene(); }
[[gnu::weak]] void ScenePosManager::FlyToPot(int, int) { NoScene(); }
[[gnu::weak]] void ScenePosManager::FlyToPot(std::string_view) { NoScene(); }
[[gnu::weak]] void ScenePosManager::SetEnergyValueText() { NoScene(); }

}  // namespace xh

// The scene screen's moves in the story engine's tests: each is written down instead of redrawing a grid.
#include "story/engine/story_fixture.h"

namespace xh {

[[gnu::weak]] void ScenePosManager::FlyToPot(std::string_view scenestr) {
  testing_story::flights.emplace_back(scenestr);
}

[[gnu::weak]] void ScenePosManager::FlyToPot(int sceneid, int scenepotid) {
  GlobalData::Data.sceneId = sceneid;
  GlobalData::Data.scenePotId = scenepotid;
  testing_story::flights.push_back(std::to_string(sceneid) + ":" + std::to_string(scenepotid));
}

}  // namespace xh

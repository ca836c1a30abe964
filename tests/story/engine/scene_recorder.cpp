// The scene screen's moves in the story engine's tests: each is written down instead of redrawing a grid, and
// an arrival may run what the test says the point's story lines do.
#include "story/engine/story_fixture.h"

namespace xh {

[[gnu::weak]] void ScenePosManager::FlyToPot(std::string_view scenestr) {
  testing_story::flights.emplace_back(scenestr);
  if (testing_story::on_arrival) testing_story::on_arrival();
}

[[gnu::weak]] void ScenePosManager::FlyToPot(int sceneid, int scenepotid) {
  GlobalData::Data.sceneId = sceneid;
  GlobalData::Data.scenePotId = scenepotid;
  testing_story::flights.push_back(std::to_string(sceneid) + ":" + std::to_string(scenepotid));
  if (testing_story::on_arrival) testing_story::on_arrival();
}

}  // namespace xh

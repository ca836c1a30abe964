// The scene screen "w1": the scene the player character is in, drawn as a grid of scene points joined by link
// lines, the point the player stands on marked, and what stands there listed: story roles, battle spots and
// people. A tap on a linked point walks there for 10 action points; stories, the month change, the person panel
// and world travel rebuild the grid or put the player elsewhere through this component.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/world_map.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class ScenePot;
class ObjectsPanel;
class ObjectPanel;
struct RoleAction;

class ScenePosManager : public Component {
 public:
  static inline Handle<ScenePosManager> Instance;

  /// Rebuilds the grid for a scene map and enters the current point at no cost.
  void InitScenePots(std::shared_ptr<Map> map);
  /// Enters a point: the move itself, at a cost of 10 action points.
  void EnterToScenePot(int sceneId, int scenePotId);
  void ScenePotClick(ScenePot& scenepot);
  /// Puts the player character at a point of any scene and rebuilds, at no cost and with no arrival line.
  void FlyToPot(int sceneid, int scenepotid);
  /// The same for "scene name_point name": the last point of that name, or point 1 when none has it.
  void FlyToPot(std::string_view scenestr);
  void SetEnergyValueText();
};

}  // namespace xh

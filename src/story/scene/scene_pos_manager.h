// The scene screen "w1": the scene the player character is in, drawn as a grid of scene points joined by link
// lines, the point the player stands on marked, and what stands there listed: story roles, battle spots and
// people. A tap on a linked point walks there for 10 action points; stories, the month change, the person panel
// and world travel rebuild the grid or put the player elsewhere through this component.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/data.h"
#include "core/records/people.h"
#include "core/records/world_map.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "story/scene/role_action.h"

namespace xh {

class ScenePot;
class ObjectsPanel;
class ObjectPanel;
struct SceneBattle;

class ScenePosManager : public Component {
 public:
  static inline Handle<ScenePosManager> Instance;

  Handle<Text> SceneName_Text, Time_Text, DataTime, ActionValue, EnergyValue, ScenePot_Text;
  Handle<xh::ObjectsPanel> ObjectsPanel;
  Handle<xh::ObjectPanel> ObjectPanel;
  /// One point widget; copies go into `Content`, whose parent's rectangle is the visible area.
  Template Pre_ScenePot;
  Handle<Object> Content;

  /// Every point of the scene map, every drawn point, and the story roles of the point entered last.
  std::map<int, std::shared_ptr<ScenePotInfo>> IdToPotInfo;
  std::map<int, Handle<ScenePot>> IdToPot;
  std::map<std::string, RoleAction, std::less<>> roleToAction;
  /// The marked point.
  Handle<ScenePot> CurrPotObj;
  std::shared_ptr<ScenePotInfo> CurrPot;
  /// The bounds of the grid, in grid units, while it is laid out.
  float top = 0, buttom = 0, left = 0, right = 0;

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
  /// Shows a new time of day: the top bar's time and the current point's roles as they stand at that time.
  void ShowTimeOfDay();

  /// Marks a point: red, and the grid moved so that it sits at the centre of the visible area.
  void SignPot(ScenePot& scenePot);
  /// The same, turning the previous point white first.
  void SignPot(ScenePot* lastPot, ScenePot& scenePot);
  /// Enters, without moving the mark, the point named by the part after '_'.
  void EnterToScenePot(std::string_view scenestr);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<ScenePosManager>& t);

 private:
  void CreatePots(const ScenePotInfo& info, float x, float y);
  /// Shows only the points that lie wholly inside the visible area, so that none is cut off at its edge. The
  /// points linked to the marked one always fit.
  void ShowPotsInView();
  void ShowDateAndPoints();
  /// Lists what stands at a point: its roles, battle spots and people; an arrival also runs its lines' stories and
  /// hints.
  void ListPoint(const ScenePotInfo& pot, bool arrival);
  /// Lists the point's story roles; false when a story that a story line started rebuilt the screen.
  bool ListRoles(const std::string& scene, const ScenePotInfo& pot, bool arrival);
  void OnClickObject(const std::shared_ptr<InteractiveObject>& obj);
  void OnClickNpcObject(const std::shared_ptr<NpcInfo>& npc);
  void OnClickBattleObject(const std::shared_ptr<xh::SceneBattle>& spot);

  /// Counts rebuilds, so that a step that may turn the month can tell whether the month change redrew the
  /// screen under it.
  int rebuilds_ = 0;
};

/// The date as the top bars show it: "3年5月" for "3:5".
std::string DateCaption(std::string_view dataTime);

}  // namespace xh

// One point of the scene grid: a light plaque with the point's name, the number of people there in a small dark
// disc, and its four link lines, each shown when the point links that way. A tap asks the scene screen to walk
// there.
#pragma once

#include <memory>

#include "core/records/world_map.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace xh {

class ScenePosManager;

class ScenePot : public Component {
 public:
  Handle<Text> ScenePotName;
  Handle<Button> ClickBtn;
  /// The plaque, whose tint marks the point.
  Handle<xh::Image> Image;
  Handle<Text> Num;
  /// The disc behind `Num`, shown only when someone is there.
  Handle<Object> NumDisc;
  Handle<Object> LeftLine, RightLine, TopLine, ButtomLine;
  std::shared_ptr<ScenePotInfo> Info;
  Handle<xh::ScenePosManager> ScenePosManager;

  /// Shows the name without its digits and the count of people who are not in the player's team.
  void Refersh();
  void OnClick();

  void Start() override;
  static void Describe(TypeBuilder<ScenePot>& t);
};

/// A point's label: its name with every decimal digit removed.
std::string PotLabel(std::string_view name);

}  // namespace xh

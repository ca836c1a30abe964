// A line of text that tells the player which screen this is and where the player character stands, so that a bare
// screen still says where play has arrived.
#pragma once

#include <string>

#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class PlaceCaption : public Component {
 public:
  Handle<Text> Caption;
  /// The screen's own name as the player reads it, such as "主界面".
  std::string screen;

  void Start() override { Refresh(); }
  /// Shows the screen's name and the player character's scene and scene point.
  void Refresh();

  static void Describe(TypeBuilder<PlaceCaption>& t);
};

}  // namespace xh

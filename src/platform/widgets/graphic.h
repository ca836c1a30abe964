// The base of everything drawn: a colour that tints the picture, and whether the picture takes the pointer.
#pragma once

#include "platform/scene/object.h"

namespace xh {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycast_target = true;

  void SetColor(Color c);
  bool HitTest(Vec2 p) const override;
};

}  // namespace xh

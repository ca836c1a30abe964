/*
 * Reports a change only when the tint differs, and hit-tests the whole rectangle.
 */
#include "platform/widgets/graphic.h"

namespace xh {

void Graphic::SetColor(Color c) {
  if (c == color) return;
  color = c;
  Object::Changed();
}

bool Graphic::HitTest(Vec2 p) const { return raycast_target && object().WorldRect().Contains(p); }

}  // namespace xh

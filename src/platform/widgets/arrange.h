// Small helpers of the widgets that place objects while arranging: a placement is written only when it differs,
// so that arranging a screen at rest marks nothing as changed.
#pragma once

#include <cmath>

#include "platform/scene/object.h"

namespace xh {

inline bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
inline bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

inline bool SamePlacement(const Placement& a, const Placement& b) {
  return Near(a.anchor_min, b.anchor_min) && Near(a.anchor_max, b.anchor_max) && Near(a.pivot, b.pivot) &&
         Near(a.position, b.position) && Near(a.size, b.size) && Near(a.scale, b.scale);
}

/// Sets the placement if it differs from the current one; returns whether it did.
inline bool Place(Object& o, const Placement& p) {
  if (SamePlacement(o.placement(), p)) return false;
  o.SetPlacement(p);
  return true;
}

}  // namespace xh

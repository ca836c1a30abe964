// Two-dimensional trigger outlines. Colliders of shown objects report when they begin and stop overlapping, to
// the components of both objects; the engine brings overlaps up to date at each fixed step and before a pointer
// is lifted, so that a quick tap aims as well as a drag.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace xh {

class Collider : public Component {
 public:
  /// The outline as rectangles in the object's own units, relative to the lower-left corner of its rectangle.
  /// Empty: the object's whole rectangle.
  std::vector<Rect> boxes;
  /// Overlaps count only where the outlines share more than this many layout units each way.
  static constexpr float kTouch = 0.5f;

  std::vector<Rect> WorldBoxes() const;
  bool Overlaps(const Collider& other) const { return BoxesOverlap(WorldBoxes(), other.WorldBoxes()); }
  static bool BoxesOverlap(const std::vector<Rect>& a, const std::vector<Rect>& b);
};

}  // namespace xh

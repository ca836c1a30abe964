/*
 * Turns outlines into world rectangles and tests two outlines pair by pair, stopping at the first
 * pair that overlaps.
 */
#include "platform/scene/collider.h"

namespace xh {

std::vector<Rect> Collider::WorldBoxes() const {
  const Affine affine = object().WorldAffine();
  const Rect local = object().LocalRect();
  if (boxes.empty()) return {affine.Apply(local)};
  std::vector<Rect> out;
  out.reserve(boxes.size());
  for (const Rect& b : boxes) out.push_back(affine.Apply(Rect{local.x + b.x, local.y + b.y, b.w, b.h}));
  return out;
}

bool Collider::BoxesOverlap(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  for (const Rect& x : a)
    for (const Rect& y : b) {
      const Rect i = x.Intersect(y);
      // Both ways must exceed kTouch: 10 by 0.5 units is no overlap.
      if (i.w > kTouch && i.h > kTouch) return true;
    }
  return false;
}

}  // namespace xh

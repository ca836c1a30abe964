// Readable failures: how test expectations print the engine's points, rectangles and colours.
#pragma once

#include <ostream>

#include "platform/scene/geometry.h"

namespace xh {

inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{x " << r.x << ", y " << r.y << ", w " << r.w << ", h " << r.h << "}";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace xh

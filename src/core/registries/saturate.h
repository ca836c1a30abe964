// Whole-number arithmetic on table values. A data file may hold any number, so sums and products of its values
// stop at the ends of the 32-bit range instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace xh {

inline int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int SaturatingAdd(int a, int b) { return Saturate(int64_t(a) + b); }
inline int SaturatingMul(int a, int b) { return Saturate(int64_t(a) * b); }

}  // namespace xh

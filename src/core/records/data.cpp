/*
 * Adds with an overflow check, because a plain signed sum past 64 bits is undefined.
 */
#include "core/records/data.h"

#include <algorithm>
#include <limits>

namespace xh {

void Data::SetStar(int64_t value) {
  int64_t sum;
  if (__builtin_add_overflow(Star, value, &sum)) sum = value > 0 ? std::numeric_limits<int64_t>::max() : 0;
  Star = std::max<int64_t>(sum, 0);
}

}  // namespace xh

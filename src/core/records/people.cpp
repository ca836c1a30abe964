/*
 * Adds a signed amount to a person's gold; if the 64-bit sum overflows, the sign of the amount
 * decides which bound applies.
 */
#include "core/records/people.h"

#include <limits>

#include "platform/io/log.h"

namespace xh {

void NpcInfo::SetGold(int64_t value) {
  int64_t sum = 0;
  if (__builtin_add_overflow(Gold, value, &sum)) {
    if (value > 0) {
      log::Debug(Xing + Ming + "," + std::to_string(Gold) + ":" + std::to_string(value));
      Gold = std::numeric_limits<int64_t>::max();
    } else {
      Gold = 0;
    }
    return;
  }
  Gold = sum < 0 ? 0 : sum;
}

}  // namespace xh

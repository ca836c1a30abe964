// The global state that screens and subsystems share: the current save record and the hand-over fields.
#pragma once

#include "core/records/data.h"

namespace xh {

class GlobalData {
 public:
  static inline xh::Data Data;
};

}  // namespace xh

// The game clock that buffs time themselves by: seconds of game time (scaled, so it stands while the game is
// paused) since the start.
#pragma once

#include "platform/scene/time.h"

namespace xh {

struct Timer {
  static double time() { return Time::time(); }
};

}  // namespace xh

// A toast: a short floating text at the screen object "MessagePot", the one way that panels and rules answer the
// player in passing ("保存成功", "你正在被通缉"). The colour is a text colour of the theme by name ("red" for
// refusals, "green" or "yellow" for confirmations). Without a floating-text layer or a "MessagePot" on the screen
// the toast goes to the log only.
#pragma once

#include <string_view>

#include "core/feedback/text_hud.h"

namespace xh {

void Toast(std::string_view text, std::string_view colour, TextHudType kind);

}  // namespace xh

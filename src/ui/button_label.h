// The caption of a button, which a choice among buttons colours.
#pragma once

#include "platform/widgets/button.h"

namespace xh {

/// Colours every text child of the button in a colour of the theme.
void ColourLabel(Button& button, const char* colour);

}  // namespace xh

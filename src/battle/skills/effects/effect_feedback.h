// What the effect steps show and write: a floating text over a fighter in a colour of the theme by name, and a
// line of the battle log.
#pragma once

#include <string>
#include <string_view>

#include "core/feedback/text_hud.h"

namespace xh {

class Hero;

/// Over the fighter, at its place, for the fighter's own longest stay.
void ShowOver(Hero* hero, const HudMessage& message, std::string_view colour, TextHudType type);
/// A line of the battle log; written to the debug log alone when the battle screen has no log panel.
void BattleLog(const std::string& line);

}  // namespace xh

// What a player would frown at on the top screen: texts cut off or missing a glyph, missing pictures, and
// controls that overlap, stand off screen or are too small to tap.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace xh::playtest {

/// The smallest control each way and the smallest text, in layout units.
constexpr float kMinControl = 88, kMinText = 28;

std::vector<std::string> Lint(Engine& engine);

}  // namespace xh::playtest

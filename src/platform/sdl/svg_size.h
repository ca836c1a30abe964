// Reads an SVG's own size from the attributes of its root element, without parsing the rest of the file.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/geometry.h"

namespace xh::sdl {

/// The size that the root <svg> element declares: its width and height when they are absolute lengths, else
/// its view box (a missing one of width and height follows the view box's shape). Empty when there is no root
/// element or it declares no size.
std::optional<Vec2> SvgNaturalSize(std::string_view head);

}  // namespace xh::sdl

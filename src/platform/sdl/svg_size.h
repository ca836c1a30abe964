// Reads an SVG's own size from the attributes of its root element, without parsing the rest of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace xh::sdl {

/// The size that the root <svg> element declares: its width and height when they are absolute lengths, else
/// its view box (a missing one of width and height follows the view box's shape). Empty when there is no root
/// element or it declares no size.
std::optional<Vec2> SvgNaturalSize(std::string_view head);

/// The same drawing cut to the horizontal band from `top` to `top + height` of its natural size (as
/// SvgNaturalSize gives it): the root element's width, height and view box are replaced so that the band is the
/// whole picture, at the same scale. Bands of one picture rasterised apart and stacked give the whole picture.
/// Empty when the root element declares no size.
std::optional<std::string> SvgBand(std::string_view svg, float top, float height);

}  // namespace xh::sdl

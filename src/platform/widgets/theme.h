// The game's colours by name, and the named styles of the layouts (attribute defaults by element and style).
// Text colours in colour tags go through here, so that blue and black stay readable on a dark panel.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace xh {

class Theme {
 public:
  /// A colour by theme name ("panel", "button", "button_edge", "chosen", "heading", "quiet", "text"), a text
  /// colour name ("white", "yellow", "red", "green", "blue", "cyan", "grey", "black") or "#rrggbb" / "#rrggbbaa".
  static std::optional<Color> Find(std::string_view name);
  /// As Find, but an unknown name is an error that names it.
  static Color Get(std::string_view name);
  static void Set(std::string name, Color c);

  using Attributes = std::map<std::string, std::string, std::less<>>;
  /// The attributes of a named style, or of the default style of an element ("button", "text", ...).
  static const Attributes* Style(std::string_view name);
  static void SetStyle(std::string name, Attributes attrs);
  /// Forgets every style and every colour set, back to the game's own colours.
  static void Clear();
};

}  // namespace xh

/*
 * Holds one shared table of colours and one of style attributes, made on first use inside
 * TheStore. Get and the colour tags of texts look names up through Find, so a colour put in with
 * Set takes effect at the next lookup; Clear puts the colours back and empties the styles.
 */
#include "platform/widgets/theme.h"

#include <stdexcept>

namespace xh {
namespace {

using ColorMap = std::map<std::string, Color, std::less<>>;

ColorMap DefaultColors() {
  return {
      // The game's own colours.
      {"panel", Color::Hex(0x1a202a)},
      {"button", Color::Hex(0x2b3442)},
      {"button_edge", Color::Hex(0x566173)},
      {"chosen", Color::Hex(0xa8402f)},
      {"heading", Color::Hex(0xd9b36c)},
      {"ornament", Color::Hex(0xd9b36c)},
      {"quiet", Color::Hex(0xa9a69e)},
      {"text", Color::Hex(0xefe6d2)},
      // Text colours as they read on a dark panel: pure blue or black would vanish there.
      {"white", Color::Hex(0xefe6d2)},
      {"yellow", Color::Hex(0xf0cd6e)},
      {"red", Color::Hex(0xff8570)},
      {"green", Color::Hex(0x86d6a0)},
      {"blue", Color::Hex(0x86b8ff)},
      {"cyan", Color::Hex(0x7fe0e0)},
      {"grey", Color::Hex(0xa9a69e)},
      {"black", Color::Hex(0x8d8f98)},
  };
}

struct Store {
  ColorMap colors = DefaultColors();
  std::map<std::string, Theme::Attributes, std::less<>> styles;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

std::optional<Color> Theme::Find(std::string_view name) {
  // A name that starts with '#' goes only to the hex parser, so an entry set under such a name is
  // not found.
  if (!name.empty() && name[0] == '#') return Color::FromHex(name);
  const auto& colors = TheStore().colors;
  auto it = colors.find(name);
  if (it == colors.end()) return std::nullopt;
  return it->second;
}

Color Theme::Get(std::string_view name) {
  if (auto c = Find(name)) return *c;
  throw std::invalid_argument("未知的颜色“" + std::string(name) + "”");
}

void Theme::Set(std::string name, Color c) { TheStore().colors[std::move(name)] = c; }

// The pointer goes into the map: other styles may be added while it is held, but Clear ends it and
// SetStyle on the same name changes what it shows.
const Theme::Attributes* Theme::Style(std::string_view name) {
  const auto& styles = TheStore().styles;
  auto it = styles.find(name);
  return it == styles.end() ? nullptr : &it->second;
}

void Theme::SetStyle(std::string name, Attributes attrs) { TheStore().styles[std::move(name)] = std::move(attrs); }

void Theme::Clear() {
  TheStore().colors = DefaultColors();
  TheStore().styles.clear();
}

}  // namespace xh

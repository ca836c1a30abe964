// The attributes of layout elements: an element's own merged over the styles it takes, and read as numbers,
// flags, pairs and colours, each bad value failing with the file and line it was written on.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/split.h"
#include "platform/scene/geometry.h"
#include "platform/widgets/layout_files.h"

namespace xh::layout {

/// Words separated by spaces or tabs.
std::vector<std::string> Words(std::string_view s);
/// Parts separated by one character, each trimmed.
std::vector<std::string> Pieces(std::string_view s, char sep);
bool ParseFloat(std::string_view s, float& out);

struct Attr {
  std::string value;
  std::string where;  // the file and line it was written on
  bool own = false;   // written on the element (or its include), not taken from a style
  bool used = false;
};
using AttrMap = std::map<std::string, Attr, std::less<>>;

/// The attributes of one element. Every one read is marked used, so that those left over can be told apart.
class Attrs {
 public:
  Attrs(std::string tag, AttrMap map) : tag_(std::move(tag)), map_(std::move(map)) {}

  const std::string& tag() const { return tag_; }
  const Attr* Get(std::string_view name);
  AttrMap& all() { return map_; }

  float Num(const Attr& a) const;
  std::optional<float> Num(std::string_view name);
  int Int(const Attr& a) const;
  bool Bool(std::string_view name, bool fallback);
  /// Which of `words` the attribute is, as its index, or none when the element lacks it; any other word fails,
  /// naming the words it may be.
  std::optional<std::size_t> Keyword(std::string_view name, std::initializer_list<std::string_view> words);
  Vec2 Pair(const Attr& a) const;
  Color ColorOf(const Attr& a) const;
  std::optional<Color> ColorAttr(std::string_view name);
  const std::string* Str(std::string_view name);

 private:
  std::string tag_;
  AttrMap map_;
};

/// The attributes of an element of kind `tag`: the style of its kind, then the styles it names (each with its
/// variant for the kind, "button.quiet"), then its own, then the overrides of the include that brought it in.
Attrs MergeAttrs(const std::string& tag, const Doc& doc, pugi::xml_node node, const AttrMap* overrides);

/// A colour of the theme, or the fallback when the theme lacks it.
Color ThemeColor(std::string_view name, uint32_t fallback);

/// The text of an element: each line trimmed, blank lines at either end dropped; the file's line breaks stay.
std::string ElementText(const pugi::xml_node& node);

}  // namespace xh::layout

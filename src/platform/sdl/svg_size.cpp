#include "platform/sdl/svg_size.h"

#include <charconv>
#include <cmath>
#include <string>

namespace xh::sdl {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameChar(char c) { return !IsSpace(c) && c != '=' && c != '>' && c != '/' && c != '"' && c != '\''; }

/// The text of the root element's start tag after "<svg", up to its closing '>', or empty.
std::optional<std::string_view> RootTag(std::string_view s) {
  size_t i = 0;
  while (true) {
    i = s.find('<', i);
    if (i == std::string_view::npos) return std::nullopt;
    std::string_view rest = s.substr(i);
    if (rest.starts_with("<?")) {
      i = s.find("?>", i);
    } else if (rest.starts_with("<!--")) {
      i = s.find("-->", i);
    } else if (rest.starts_with("<!")) {
      i = s.find('>', i);  // a DOCTYPE; internal subsets are not expected in our art
    } else {
      break;
    }
    if (i == std::string_view::npos) return std::nullopt;
    ++i;
  }
  std::string_view rest = s.substr(i + 1);
  // The root may carry a namespace prefix, e.g. <svg:svg>.
  size_t name_end = 0;
  while (name_end < rest.size() && IsNameChar(rest[name_end])) ++name_end;
  std::string_view name = rest.substr(0, name_end);
  if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
  char quote = 0;
  for (size_t k = name_end; k < rest.size(); ++k) {
    const char c = rest[k];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return rest.substr(name_end, k - name_end);
    }
  }
  return std::nullopt;  // the tag does not end within what was read
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view want) {
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && !IsNameChar(tag[i])) ++i;
    const size_t name_begin = i;
    while (i < tag.size() && IsNameChar(tag[i])) ++i;
    std::string_view name = tag.substr(name_begin, i - name_begin);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i++];
    const size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(i, end - i);
    i = end + 1;
    if (name == want) return value;
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

/// Parses a leading number; advances `s` past it.
std::optional<float> Number(std::string_view& s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return v;
}

/// An absolute length in pixels (96 per inch); a percentage or an unknown unit gives nothing.
std::optional<float> Length(std::string_view s) {
  auto v = Number(s);
  if (!v || *v <= 0) return std::nullopt;
  const std::string_view unit = Trim(s);
  struct Unit {
    std::string_view name;
    float px;
  };
  static constexpr Unit kUnits[] = {
      {"", 1}, {"px", 1}, {"pt", 96.f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
  for (const auto& u : kUnits)
    if (unit == u.name) return *v * u.px;
  return std::nullopt;
}

std::optional<Vec2> ViewBoxSize(std::string_view s) {
  float v[4];
  for (float& x : v) {
    auto n = Number(s);
    if (!n) return std::nullopt;
    x = *n;
    s = Trim(s);
    if (!s.empty() && s.front() == ',') s.remove_prefix(1);
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return Vec2{v[2], v[3]};
}

}  // namespace

std::optional<Vec2> SvgNaturalSize(std::string_view head) {
  const auto tag = RootTag(head);
  if (!tag) return std::nullopt;
  const auto attr = [&](std::string_view name, auto parse) -> decltype(parse(std::string_view())) {
    if (auto value = Attribute(*tag, name)) return parse(*value);
    return std::nullopt;
  };
  const auto width = attr("width", Length);
  const auto height = attr("height", Length);
  const auto box = attr("viewBox", ViewBoxSize);
  if (width && height) return Vec2{*width, *height};
  if (box) {
    if (width) return Vec2{*width, *width * box->y / box->x};
    if (height) return Vec2{*height * box->x / box->y, *height};
    return box;
  }
  return Vec2{};
}

}  // namespace xh::sdl

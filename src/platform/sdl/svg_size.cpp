/*
 * Scans the start tag of an SVG's root element by hand to find how large the drawing is, and
 * rewrites that tag to cut a band out of it. RootTag skips the prolog and returns the attribute
 * text, Attribute picks values out of it, and Length and ViewBox parse them. The string_views
 * point into the caller's text, which must outlive them; SvgBand also relies on this to find where
 * the tag sits.
 */
#include "platform/sdl/svg_size.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/io/split.h"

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
    // One character past the terminator's start is enough, as the next search looks for '<' again.
    ++i;
  }
  std::string_view rest = s.substr(i + 1);
  // The root may carry a namespace prefix, e.g. <svg:svg>.
  size_t name_end = 0;
  while (name_end < rest.size() && IsNameChar(rest[name_end])) ++name_end;
  std::string_view name = rest.substr(0, name_end);
  if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
  // Tracks the open quote, since a '>' inside a quoted value does not end the tag.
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

// Compares whole names, so a search for width passes over stroke-width. Of duplicates the first
// wins, and the view returned excludes the quotes.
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

/// Parses a leading number; advances `s` past it.
std::optional<float> Number(std::string_view& s) {
  s = TrimBlanks(s);
  // from_chars takes no leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts inf and nan, which would spoil later arithmetic.
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return v;
}

/// An absolute length in pixels (96 per inch); a percentage or an unknown unit gives nothing.
std::optional<float> Length(std::string_view s) {
  auto v = Number(s);
  if (!v || *v <= 0) return std::nullopt;
  const std::string_view unit = TrimBlanks(s);
  struct Unit {
    std::string_view name;
    float px;
  };
  // At 96 pixels per inch, "72pt" gives 72 * 96 / 72 = 96; "50%" leaves "%" as its unit and
  // matches nothing.
  static constexpr Unit kUnits[] = {
      {"", 1}, {"px", 1}, {"pt", 96.f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
  for (const auto& u : kUnits)
    if (unit == u.name) return *v * u.px;
  return std::nullopt;
}

/// The view box's x, y, width and height.
std::optional<std::array<float, 4>> ViewBox(std::string_view s) {
  std::array<float, 4> v{};
  for (float& x : v) {
    auto n = Number(s);
    if (!n) return std::nullopt;
    x = *n;
    s = TrimBlanks(s);
    if (!s.empty() && s.front() == ',') s.remove_prefix(1);
  }
  // SvgNaturalSize divides by these, so neither may be zero.
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return v;
}

std::optional<Vec2> ViewBoxSize(std::string_view s) {
  if (auto v = ViewBox(s)) return Vec2{(*v)[2], (*v)[3]};
  return std::nullopt;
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
    // A width of 48 with a 24 by 12 view box gives a height of 48 * 12 / 24 = 24.
    if (width) return Vec2{*width, *width * box->y / box->x};
    if (height) return Vec2{*height * box->x / box->y, *height};
    return box;
  }
  // A root without a usable size still yields a value, a default Vec2, so having a result is no
  // proof of a size; SvgBand tests both sides for being above zero.
  return Vec2{};
}

std::optional<std::string> SvgBand(std::string_view svg, float top, float height) {
  const auto tag = RootTag(svg);
  const auto natural = SvgNaturalSize(svg);
  // The negated comparisons turn away NaN too.
  if (!tag || !natural || !(natural->x > 0 && natural->y > 0) || !(height > 0)) return std::nullopt;
  // Without a view box one user unit is one pixel, so the natural size stands in for it.
  std::array<float, 4> box{0, 0, natural->x, natural->y};
  if (auto value = Attribute(*tag, "viewBox"))
    if (auto v = ViewBox(*value)) box = *v;
  // View box units per natural unit, down the picture.
  const float per = box[3] / natural->y;
  // The root's other attributes stay (its namespaces among them); its size and its fit are the band's.
  std::string kept;
  size_t i = 0;
  const std::string_view t = *tag;
  while (i < t.size()) {
    // Starts before the separators, so a kept attribute brings its leading space along.
    size_t begin = i;
    while (i < t.size() && !IsNameChar(t[i])) ++i;
    const size_t name_begin = i;
    while (i < t.size() && IsNameChar(t[i])) ++i;
    const std::string_view name = t.substr(name_begin, i - name_begin);
    while (i < t.size() && IsSpace(t[i])) ++i;
    if (i < t.size() && t[i] == '=') {
      ++i;
      while (i < t.size() && IsSpace(t[i])) ++i;
      if (i < t.size() && (t[i] == '"' || t[i] == '\'')) {
        // Jumps over the whole value, so words inside it are not taken for attribute names.
        const size_t end = t.find(t[i], i + 1);
        i = end == std::string_view::npos ? t.size() : end + 1;
      }
    }
    if (name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio") continue;
    kept.append(t.substr(begin, i - begin));
  }
  while (!kept.empty() && (IsSpace(kept.back()) || kept.back() == '/')) kept.pop_back();
  char size[200];
  // For a 200 by 400 picture with view box 0 0 100 200, per is 0.5: top 100 and height 50 give a
  // height of 50 and view box 0 50 100 25.
  std::snprintf(size, sizeof size, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", natural->x,
                height, box[0], box[1] + top * per, box[2], height * per);
  // RootTag's view starts just after "<svg" (or its prefixed name) and ends before '>'.
  const size_t tag_begin = static_cast<size_t>(tag->data() - svg.data());
  const size_t tag_end = tag_begin + tag->size();
  // The trailing slash was stripped from the kept text, so a self-closing root needs it back after
  // the new attributes.
  const bool empty_root = tag->ends_with("/");
  std::string out;
  out.reserve(svg.size() + 200);
  out.append(svg.substr(0, tag_begin));
  out.append(kept);
  out.append(size);
  if (empty_root) out.push_back('/');
  out.append(svg.substr(tag_end));
  return out;
}

}  // namespace xh::sdl

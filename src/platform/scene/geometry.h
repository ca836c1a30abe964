// Plain geometry of the screen: points and rectangles in layout units (1920 x 1080, y up) and colours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace xh {

// Equality compares floats exactly, so the position, scale and size setters in Object skip only a
// truly identical value, not a nearly equal one.
struct Vec2 {
  float x = 0, y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// An axis-aligned rectangle; (x, y) is its lower-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float Right() const { return x + w; }
  float Top() const { return y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // Left and bottom edges count as inside, right and top do not, so a point on the border shared
  // by two adjoining rectangles belongs to one of them. A rectangle of zero width or height
  // contains nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Overlaps(const Rect& o) const { return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top(); }
  // Disjoint inputs give a zero size instead of a negative one: spans 0 to 10 and 20 to 30 yield l
  // = 20, r = 10, so w = max(0, -10) = 0.
  Rect Intersect(const Rect& o) const {
    const float l = std::max(x, o.x), b = std::max(y, o.y);
    const float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
    return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A colour with channels from 0 to 1. Tints multiply.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  /// "#rrggbb" or "#rrggbbaa"; anything else is none.
  static std::optional<Color> FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (char c : text.substr(1)) {
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return std::nullopt;
      v = v << 4 | uint32_t(d);
    }
    // Eight digits fill all 32 bits with alpha lowest, so the shift drops it before Hex reads the
    // colour: "#ff000080" gives Hex(0xff0000) with alpha 128/255, about 0.5.
    return text.size() == 7 ? Hex(v) : Hex(v >> 8, float(v & 0xff) / 255.f);
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha multiplies too, so tinting with White() changes nothing and tinting with Clear() gives
  // Clear().
  friend Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace xh

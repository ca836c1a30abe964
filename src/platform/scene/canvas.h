// What the engine needs of a drawing surface, fonts and pictures. The SDL layer implements it; the rest of the
// game draws, measures text and loads pictures only through these interfaces, in layout units.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace xh {

/// A font at one size. Metrics are in layout units; glyphs are rasterised at the real pixel size.
class Font {
 public:
  virtual ~Font() = default;
  virtual float Size() const = 0;
  virtual float Advance(char32_t c) const = 0;
  virtual bool HasGlyph(char32_t c) const = 0;
  virtual float LineHeight() const = 0;
  virtual float Ascent() const = 0;
};

/// A picture loaded from a file (SVG or PNG), drawn at the real pixel size of where it lands.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual const std::string& Path() const = 0;
  /// The picture's own size in its file's units (an SVG's view box, a PNG's pixels).
  virtual Vec2 NaturalSize() const = 0;
  virtual bool Missing() const = 0;
};

struct Vertex {
  Vec2 position;  // layout units
  Color color;
  Vec2 uv;  // 0..1 over a picture, when one is given
};

/// One run of text of one colour, laid out by the caller: glyphs start at `origin` (the baseline's left end).
struct GlyphRun {
  std::u32string_view text;
  Vec2 origin;
  Color color;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  /// Pixels per layout unit.
  virtual float Scale() const = 0;
  virtual void FillRect(const Rect& r, Color c) = 0;
  virtual void StrokeRect(const Rect& r, Color c, float width) = 0;
  /// Draws a picture into a rectangle, tinted (the tint multiplies).
  virtual void DrawPicture(const Picture& p, const Rect& r, Color tint) = 0;
  virtual void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Picture* p) = 0;
  virtual void DrawGlyphs(const Font& font, const GlyphRun& run) = 0;
  /// Limits drawing to a rectangle (intersected with the current limit) until the matching PopClip.
  virtual void PushClip(const Rect& r) = 0;
  virtual void PopClip() = 0;
};

/// Fonts and pictures, cached by size.
class Assets {
 public:
  virtual ~Assets() = default;
  virtual const Font& GetFont(float size) = 0;
  /// A picture by path below the assets folder; a missing file gives a picture that reports Missing().
  virtual const Picture& GetPicture(std::string_view path) = 0;
};

}  // namespace xh

// Text with colour tags ("<color=red>…</color>", names through the theme, or "#rrggbb"), wrapped to its
// rectangle. Chinese text breaks between any two characters, Latin text between words, and no line begins with
// closing punctuation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/graphic.h"

namespace xh {

class Font;

enum class Align {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// One run of text in one colour.
struct TextSpan {
  std::u32string text;
  Color color;
};

/// Splits tagged text into spans; a tag that is not a well-formed colour tag is kept as text.
std::vector<TextSpan> ParseColorTags(std::string_view utf8, Color base);
/// The text without its colour tags.
std::string StripColorTags(std::string_view utf8);

struct TextLine {
  std::vector<TextSpan> spans;
  float width = 0;
};
/// Breaks spans into lines no wider than `width` (a single character wider than the line stands alone).
/// Explicit line feeds always break.
std::vector<TextLine> WrapText(const std::vector<TextSpan>& spans, const Font& font, float width, bool wrap = true);

class Text : public Graphic {
 public:
  Text();
  float font_size = 32;
  Align align = Align::MiddleCenter;
  bool wrap = true;
  float line_spacing = 1;
  /// Shrinks the font (down to `min_size`) until the text fits its rectangle.
  bool best_fit = false;
  float min_size = 28;

  void SetText(std::string utf8);
  const std::string& text() const { return text_; }
  std::string PlainText() const { return StripColorTags(text_); }

  /// The size the text needs at a given width (wrapping inside it).
  Vec2 PreferredSize(float width) const;
  /// Whether the text is cut off by its rectangle.
  bool Overflows() const;
  /// The characters that the font has no glyph for.
  std::u32string MissingGlyphs() const;

  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;

 private:
  std::string text_;
};

}  // namespace xh

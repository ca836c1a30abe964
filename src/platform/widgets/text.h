// Text with colour tags ("<color=red>…</color>", names through the theme, or "#rrggbb"), wrapped to its
// rectangle. Chinese text breaks between any two characters, Latin text between words, and no line begins with
// closing punctuation.
#pragma once

#include <memory>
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
/// Text that reads as written inside tagged text: a zero-width space after each '<' of a tag keeps it from
/// being a tag, and the parser drops a zero-width space that follows '<'.
std::string EscapeColorTags(std::string_view utf8);

struct TextLine {
  std::vector<TextSpan> spans;
  float width = 0;
};
/// Breaks spans into lines no wider than `width` (a single character wider than the line stands alone).
/// Explicit line feeds always break.
std::vector<TextLine> WrapText(const std::vector<TextSpan>& spans, const Font& font, float width, bool wrap = true);

/// A text in the theme's text colour. Untagged text takes the graphic's colour; tagged text keeps its tag's
/// colour, faded by the graphic's alpha.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  float font_size = 32;
  Align align = Align::MiddleCenter;
  bool wrap = true;
  float line_spacing = 1;
  /// Shrinks the font (down to `min_size`) until the text fits its rectangle.
  bool best_fit = false;
  float min_size = 28;
  /// Whether colour tags are read as tags. Off, the text shows exactly as written: what a player typed, so
  /// that "<color=red>" typed into a name field reads as those characters.
  bool rich = true;

  void SetText(std::string utf8);
  const std::string& text() const { return text_; }
  std::string PlainText() const { return rich ? StripColorTags(text_) : text_; }

  /// Marks for a text being edited, in characters of the plain text: a steady caret line before character
  /// `caret` (negative: none) and an underline under characters [underline_begin, underline_end).
  void SetEditMarks(int caret, int underline_begin = 0, int underline_end = 0);

  /// The size the text needs at a given width (wrapping inside it), in the object's own units.
  Vec2 PreferredSize(float width) const;
  /// Whether the text is cut off by its rectangle.
  bool Overflows() const;
  /// The characters that the font has no glyph for.
  std::u32string MissingGlyphs() const;

  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;

 private:
  struct Shaped;
  struct Parsed;
  const Parsed& Parse() const;
  /// The layout when drawn at `scale` layout units per own unit into a box of layout units; kept until the
  /// text, the sizes or the width change (and the height, for best fit).
  const Shaped& Shape(float scale, float width, float height) const;

  std::string text_;
  int caret_ = -1, underline_begin_ = 0, underline_end_ = 0;
  mutable std::unique_ptr<Parsed> parsed_;
  mutable std::unique_ptr<Shaped> shaped_, preferred_;
};

}  // namespace xh

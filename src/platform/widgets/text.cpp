/*
 * Turns tagged UTF-8 into coloured runs, breaks them into lines against a font's advances and
 * draws them with an optional caret and underline. Text goes through ParseRuns, MakeCells and
 * BreakLines; lines hold ranges of cell indices, and each cell points back to its run and to its
 * place in the plain text. The component caches the first half in Parse and the second in Shape,
 * whose key includes Parse's version, so setters need not clear anything. PreferredSize keeps a
 * separate layout at scale 1. ParseColorTags and WrapText run the same steps without a component.
 */
#include "platform/widgets/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"
#include "platform/widgets/utf8.h"

namespace xh {
namespace {

// Layout units of rounding forgiven when text is measured against a box.
constexpr float kSlack = 0.01f;

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Han, kana, Hangul, bopomofo, CJK symbols and punctuation, and fullwidth forms: a line may break on either side
// of one of these.
bool IsCjk(char32_t c) {
  return InRange(c, 0x1100, 0x11FF) || InRange(c, 0x2E80, 0x2FFF) || InRange(c, 0x3000, 0x33FF) ||
         InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xA960, 0xA97F) ||
         InRange(c, 0xAC00, 0xD7FF) || InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFE30, 0xFE4F) ||
         InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF);
}

// Punctuation that never begins a line.
bool IsClosing(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。、；：？！）】》」』〕〉〗〙〛］｝．”’…—～,.;:?!)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that never ends a line.
bool IsOpening(char32_t c) {
  constexpr std::u32string_view kOpening = U"（【《「『〔〈〖〘〚［｛“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Spaces that a soft line break swallows.
bool IsBreakSpace(char32_t c) { return c == ' '; }

// Spaces of any kind: they need no glyph.
bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || InRange(c, 0x2000, 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

// The refusals come first because they outrank the permissions: a full stop after a Han character
// is held even though Han allows a break. Refusing before a space and allowing after it puts the
// break of "ab  cd" behind the last space, at c.
bool CanBreakBetween(char32_t a, char32_t b) {
  if (IsBreakSpace(b) || IsClosing(b) || IsOpening(a)) return false;
  if (IsBreakSpace(a)) return true;
  return IsCjk(a) || IsCjk(b);
}

// ---- Colour tags ----------------------------------------------------------------------------------------------

// A zero-width space after '<' keeps what follows from being read as a tag.
constexpr char32_t kEscape = 0x200B;

struct Run {
  std::u32string text;
  std::optional<Color> tag;  // none: the text outside any tag
};

// Gives nothing for an unknown or malformed name, which leaves the tag as visible text. Only ASCII
// above the space gets through, so the narrowing to char loses nothing.
std::optional<Color> TagColor(std::u32string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.empty() || value.size() > 32) return std::nullopt;
  std::string name;
  for (char32_t c : value) {
    if (c >= 0x80 || c <= ' ') return std::nullopt;
    name.push_back(static_cast<char>(c));
  }
  return Theme::Find(name);
}

// Tags pair up like brackets; an opening tag without its closing one, and a closing one without its opening
// one, are plain text.
std::vector<Run> ParseRuns(std::u32string_view s) {
  constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
  struct Token {
    size_t begin, end;
    bool open;
    Color color;
    bool paired;
  };
  std::vector<Token> tokens;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    if (s.substr(i, kClose.size()) == kClose) {
      tokens.push_back({i, i + kClose.size(), false, {}, false});
      i += kClose.size() - 1;
    } else if (s.substr(i, kOpen.size()) == kOpen) {
      const size_t value_at = i + kOpen.size();
      // A '<' or a line feed also ends the search, so in "<color=<color=red>" the first opener
      // fails at index 7 and the scan still finds the second one there.
      size_t j = value_at;
      while (j < s.size() && s[j] != '>' && s[j] != '<' && s[j] != '\n') ++j;
      if (j < s.size() && s[j] == '>') {
        if (auto c = TagColor(s.substr(value_at, j - value_at))) {
          tokens.push_back({i, j + 1, true, *c, false});
          i = j;
        }
      }
    }
  }
  // A stack of opening tags still waiting: a closing tag takes the nearest one, and with none
  // waiting it stays unpaired.
  std::vector<size_t> open;
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].open) {
      open.push_back(k);
    } else if (!open.empty()) {
      tokens[open.back()].paired = tokens[k].paired = true;
      open.pop_back();
    }
  }

  std::vector<Run> runs;
  std::vector<Color> colors;
  size_t t = 0;
  for (size_t i = 0; i < s.size();) {
    // Tokens are in order and do not overlap, so one cursor is enough. Pairs nest, so the pop
    // finds the colour its own opening tag pushed. An unpaired tag falls through and is copied
    // character by character.
    if (t < tokens.size() && tokens[t].begin == i) {
      const Token& tok = tokens[t++];
      if (tok.paired) {
        if (tok.open)
          colors.push_back(tok.color);
        else
          colors.pop_back();
        i = tok.end;
        continue;
      }
    }
    // Only the first zero-width space after '<' goes; a second one has the first before it and is
    // kept. That is why text that already holds one after '<' comes back whole once escaped.
    if (s[i] == kEscape && i > 0 && s[i - 1] == '<') {
      ++i;
      continue;
    }
    std::optional<Color> tag;
    if (!colors.empty()) tag = colors.back();
    // Equal neighbours are joined, so two red tags side by side make one run, and a pair with
    // nothing inside makes none.
    if (runs.empty() || runs.back().tag != tag) runs.push_back({{}, tag});
    runs.back().text.push_back(s[i]);
    ++i;
  }
  return runs;
}

// ---- Line breaking --------------------------------------------------------------------------------------------

// Characters ready for layout, each with its run and its index in the plain text. Carriage returns become line
// feeds, tabs spaces, and other control characters are dropped.
struct Cells {
  // The three vectors run in parallel. src rises strictly, which the search in Draw relies on.
  std::u32string chars;
  std::vector<int> run;
  std::vector<uint32_t> src;
};

template <class GetText>
Cells MakeCells(size_t runs, GetText&& text_of) {
  Cells out;
  // Counts dropped characters as well, so src stays an index into the plain text: "a\r\nb" gives
  // three cells with src 0, 1 and 3.
  uint32_t index = 0;
  // Kept across runs, so a carriage return and line feed parted by a tag are still one break.
  bool after_cr = false;
  for (size_t r = 0; r < runs; ++r) {
    for (char32_t c : text_of(r)) {
      const uint32_t at = index++;
      if (c == '\n' && after_cr) {
        after_cr = false;
        continue;
      }
      after_cr = c == '\r';
      if (c == '\r') c = '\n';
      if (c == '\t') c = ' ';
      if ((c < 0x20 && c != '\n') || InRange(c, 0x7F, 0x9F)) continue;
      out.chars.push_back(c);
      out.run.push_back(static_cast<int>(r));
      out.src.push_back(at);
    }
  }
  return out;
}

struct LineRange {
  size_t begin, end;
  float width;
};

std::vector<float> Advances(const std::u32string& chars, const Font& font) {
  std::vector<float> adv(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) adv[i] = chars[i] == '\n' ? 0 : font.Advance(chars[i]);
  return adv;
}

// Greedy filling: each line takes as much as fits and breaks at the last place a break is allowed. A word (or
// a run that may not be broken) wider than a whole line is cut where it overflows, moving a closing mark down
// with the character before it; when the line holds nothing else to move, the closing marks hang past its end.
std::vector<LineRange> BreakLines(const std::u32string& s, const std::vector<float>& adv, float width, bool wrap) {
  constexpr size_t kNone = size_t(-1);
  std::vector<LineRange> lines;
  const size_t n = s.size();
  if (n == 0) return lines;
  // Sums the width afresh, because the running w may cover cells past the break and the spaces
  // trimmed here.
  auto emit = [&](size_t b, size_t e) {
    while (e > b && IsBreakSpace(s[e - 1])) --e;
    float w = 0;
    for (size_t k = b; k < e; ++k) w += adv[k];
    lines.push_back({b, e, w});
  };
  // start is the line's first cell, ink its first cell that is not a space, last_break the latest
  // place it may break, and w the width of the cells from start up to i.
  size_t start = 0, i = 0, ink = kNone, last_break = kNone;
  float w = 0;
  auto begin_line = [&](size_t at, bool soft) {
    // Spaces after a line feed in the text are kept as an indent; only a soft break drops them.
    if (soft)
      while (at < n && IsBreakSpace(s[at])) ++at;
    // i goes back to the break, so the cells carried down are measured again on the new line.
    start = i = at;
    w = 0;
    ink = last_break = kNone;
  };
  while (i < n) {
    const char32_t c = s[i];
    if (c == '\n') {
      emit(start, i);
      begin_line(i + 1, false);
      if (start == n) emit(n, n);  // a closing line feed leaves an empty last line
      continue;
    }
    // Breaks count only after ink, or leading spaces alone could become a blank line.
    if (ink != kNone && i > ink && CanBreakBetween(s[i - 1], c)) last_break = i;
    // A space may run past the edge, as emit trims it. Requiring a cell after ink puts at least
    // one non-space character on each line broken here, so the loop advances even at width 0. With
    // 10-unit characters and width 45, "ab cde" overflows at d, breaks at c and leaves "ab", 20
    // wide.
    if (wrap && ink != kNone && i > ink && !IsBreakSpace(c) && w + adv[i] > width + kSlack) {
      size_t at = last_break;
      if (at == kNone) {
        // With 10-unit characters and width 30, "abc," overflows at the comma, which steps the cut
        // back to c: "ab", then "c,". The last loop likewise takes opening marks down with what
        // follows them. Neither steps below ink + 1, so the line keeps something.
        at = i;
        while (at > ink + 1 && IsClosing(s[at])) --at;
        if (IsClosing(s[at])) {
          // No character can come down with the marks: they hang past the edge instead.
          at = i;
          while (at < n && IsClosing(s[at])) ++at;
        }
        while (at > ink + 1 && IsOpening(s[at - 1])) --at;
      }
      emit(start, at);
      begin_line(at, true);
      continue;
    }
    if (ink == kNone && !IsBreakSpace(c)) ink = i;
    w += adv[i];
    ++i;
  }
  // start is already n when the text ended in a line feed or in hanging marks, and that line has
  // been emitted.
  if (start < n) emit(start, n);
  return lines;
}

}  // namespace

std::vector<TextSpan> ParseColorTags(std::string_view utf8, Color base) {
  std::vector<TextSpan> spans;
  for (Run& r : ParseRuns(utf8::Decode(utf8))) {
    const Color c = r.tag.value_or(base);
    if (!spans.empty() && spans.back().color == c)
      spans.back().text += r.text;
    else
      spans.push_back({std::move(r.text), c});
  }
  return spans;
}

std::string StripColorTags(std::string_view utf8) {
  std::u32string plain;
  for (const Run& r : ParseRuns(utf8::Decode(utf8))) plain += r.text;
  return utf8::Encode(plain);
}

// Works on bytes: in UTF-8 the byte of '<' never occurs inside a longer character. Each '<' is
// escaped, whether or not a tag follows.
std::string EscapeColorTags(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    out.push_back(c);
    if (c == '<') utf8::Append(out, kEscape);
  }
  return out;
}

std::vector<TextLine> WrapText(const std::vector<TextSpan>& spans, const Font& font, float width, bool wrap) {
  const Cells cells = MakeCells(spans.size(), [&](size_t r) -> const std::u32string& { return spans[r].text; });
  const std::vector<float> adv = Advances(cells.chars, font);
  std::vector<TextLine> out;
  for (const LineRange& l : BreakLines(cells.chars, adv, width, wrap)) {
    TextLine line;
    line.width = l.width;
    for (size_t k = l.begin; k < l.end; ++k) {
      const int r = cells.run[k];
      if (k == l.begin || cells.run[k - 1] != r) line.spans.push_back({{}, spans[size_t(r)].color});
      line.spans.back().text.push_back(cells.chars[k]);
    }
    out.push_back(std::move(line));
  }
  return out;
}

// ---- The Text component ---------------------------------------------------------------------------------------

struct Text::Parsed {
  std::string text;
  bool rich = true;
  // Rises with each new parse and stands in for the text in the keys of the layouts.
  uint64_t version = 0;
  std::vector<std::optional<Color>> tags;  // by run
  Cells cells;
};

struct Text::Shaped {
  // What the layout was made for.
  uint64_t version = 0;
  float size = 0, width = 0, height = 0, min_size = 0, spacing = 0;
  bool wrap = true, best_fit = false;
  // The layout, in layout units.
  float used_size = 0, line_height = 0, font_line_height = 0, ascent = 0;
  std::vector<float> adv;
  std::vector<LineRange> lines;

  bool SameKey(const Shaped& o) const {
    return version == o.version && size == o.size && width == o.width && height == o.height && min_size == o.min_size &&
           spacing == o.spacing && wrap == o.wrap && best_fit == o.best_fit;
  }
  float Height() const { return line_height * float(lines.size()); }
  float Width() const {
    float w = 0;
    for (const LineRange& l : lines) w = std::max(w, l.width);
    return w;
  }
};

// The theme is read once, here; a later Theme::Set does not reach a text already made.
Text::Text() { color = Theme::Find("text").value_or(Color::White()); }
// Stands here because the unique_ptr members need Parsed and Shaped complete to delete them.
Text::~Text() = default;

void Text::SetText(std::string utf8) {
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  Object::Changed();
}

void Text::SetEditMarks(int caret, int underline_begin, int underline_end) {
  if (caret == caret_ && underline_begin == underline_begin_ && underline_end == underline_end_) return;
  caret_ = caret;
  underline_begin_ = underline_begin;
  underline_end_ = underline_end;
  Object::Changed();
}

// rich is a public field that can change without a call, so the cache is checked on each use. The
// reference holds until the next reparse replaces the object.
const Text::Parsed& Text::Parse() const {
  if (parsed_ && parsed_->text == text_ && parsed_->rich == rich) return *parsed_;
  auto p = std::make_unique<Parsed>();
  p->text = text_;
  p->rich = rich;
  // Counts on from the old parse; starting again at 1 would let a layout of earlier text match.
  p->version = parsed_ ? parsed_->version + 1 : 1;
  if (rich) {
    std::vector<Run> runs = ParseRuns(utf8::Decode(text_));
    for (const Run& r : runs) p->tags.push_back(r.tag);
    p->cells = MakeCells(runs.size(), [&](size_t r) -> const std::u32string& { return runs[r].text; });
  } else {
    const std::u32string all = utf8::Decode(text_);
    p->tags.push_back(std::nullopt);
    p->cells = MakeCells(1, [&](size_t) -> const std::u32string& { return all; });
  }
  parsed_ = std::move(p);
  return *parsed_;
}

// key starts as the question and, if the cache cannot answer it, is filled in to become the new
// layout.
const Text::Shaped& Text::Shape(float scale, float width, float height) const {
  const Parsed& p = Parse();
  Shaped key;
  key.version = p.version;
  key.size = font_size * scale;
  key.width = width;
  key.min_size = min_size * scale;
  key.spacing = line_spacing;
  key.wrap = wrap;
  key.best_fit = best_fit;
  key.height = best_fit ? height : 0;  // only best fit depends on the height
  if (shaped_ && shaped_->SameKey(key)) return *shaped_;

  Assets& assets = Engine::Get().backend().assets();
  // Sizes step down in own units: from 32 with a minimum of 28 it tries 32, 30 and 28; from 33 it
  // stops at 29, as 27 would be too small. If none fits, the last one tried is kept and overflows.
  for (float size = font_size;; size -= 2) {
    const Font& font = assets.GetFont(size * scale);
    key.used_size = size * scale;
    key.font_line_height = font.LineHeight();
    key.line_height = font.LineHeight() * line_spacing;
    key.ascent = font.Ascent();
    key.adv = Advances(p.cells.chars, font);
    key.lines = BreakLines(p.cells.chars, key.adv, width, wrap);
    const bool fits = key.Height() <= height + kSlack && key.Width() <= width + kSlack;
    if (!best_fit || fits || size - 2 < min_size) break;
  }
  shaped_ = std::make_unique<Shaped>(std::move(key));
  return *shaped_;
}

// Measures at font_size and scale 1 without best fit, in a cache of its own so that measuring does
// not push out the drawn layout.
Vec2 Text::PreferredSize(float width) const {
  if (!Engine::Running()) return {};
  const Parsed& p = Parse();
  if (!(preferred_ && preferred_->version == p.version && preferred_->size == font_size && preferred_->width == width &&
        preferred_->wrap == wrap && preferred_->spacing == line_spacing)) {
    auto s = std::make_unique<Shaped>();
    const Font& font = Engine::Get().backend().assets().GetFont(font_size);
    s->version = p.version;
    s->size = s->used_size = font_size;
    s->width = width;
    s->wrap = wrap;
    s->spacing = line_spacing;
    s->line_height = font.LineHeight() * line_spacing;
    s->adv = Advances(p.cells.chars, font);
    s->lines = BreakLines(p.cells.chars, s->adv, width, wrap);
    preferred_ = std::move(s);
  }
  return {preferred_->Width(), preferred_->Height()};
}

bool Text::Overflows() const {
  if (!Engine::Running()) return false;
  const Affine a = object().WorldAffine();
  const Rect r = a.Apply(object().LocalRect());
  const Shaped& s = Shape(std::abs(a.sy), r.w, r.h);
  return s.Height() > r.h + kSlack || s.Width() > r.w + kSlack;
}

std::u32string Text::MissingGlyphs() const {
  std::u32string missing;
  if (!Engine::Running()) return missing;
  const Font& font = Engine::Get().backend().assets().GetFont(font_size);
  for (char32_t c : Parse().cells.chars)
    if (c != '\n' && !IsSpace(c) && !font.HasGlyph(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
  return missing;
}

void Text::Draw(Canvas& canvas, const Affine& affine, float alpha) {
  const float scale = std::abs(affine.sy);
  if (scale <= 0 || (text_.empty() && caret_ < 0)) return;
  const Rect r = affine.Apply(object().LocalRect());
  const Shaped& s = Shape(scale, r.w, r.h);
  const Parsed& p = Parse();
  const Font& font = Engine::Get().backend().assets().GetFont(s.used_size);
  const Cells& cells = p.cells;

  const Color base = color.WithAlpha(color.a * alpha);
  auto color_of = [&](int run) {
    const std::optional<Color>& tag = p.tags[size_t(run)];
    // The alphas of the tag, the graphic and the call multiply: 1, 0.5 and 0.5 give 0.25.
    return tag ? tag->WithAlpha(tag->a * color.a * alpha) : base;
  };

  // An empty text being edited still has one line, for its caret.
  const size_t count = std::max<size_t>(s.lines.size(), caret_ >= 0 ? 1 : 0);
  const float total = s.line_height * float(count);
  // Relies on the order of Align, three columns to a row: LowerCenter is 7, so column 1, row 2.
  const int column = int(align) % 3, row = int(align) / 3;
  // y grows upwards. A middle block 40 high in a box from 0 to 100 has its top at 70 and its foot
  // at 30.
  const float top = row == 0 ? r.Top() : row == 1 ? r.y + (r.h + total) / 2 : r.y + total;
  auto line_x = [&](size_t li) {
    const float w = li < s.lines.size() ? s.lines[li].width : 0;
    return column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.Right() - w;
  };
  auto line_top = [&](size_t li) { return top - float(li) * s.line_height; };

  for (size_t li = 0; li < s.lines.size(); ++li) {
    const LineRange& l = s.lines[li];
    float x = line_x(li);
    const float baseline = line_top(li) - s.ascent;
    for (size_t k = l.begin; k < l.end;) {
      size_t e = k;
      float w = 0;
      while (e < l.end && cells.run[e] == cells.run[k]) w += s.adv[e++];
      const Color c = color_of(cells.run[k]);
      if (c.a > 0) canvas.DrawGlyphs(font, {std::u32string_view(cells.chars).substr(k, e - k), {x, baseline}, c});
      x += w;
      k = e;
    }
  }

  if (caret_ < 0 && underline_end_ <= underline_begin_) return;
  // Where the caret stands before a character of the plain text: the last line that begins at or before it.
  auto cell_of = [&](int plain) {
    // A character that has no cell maps to the next one that has, and a place past the end to the
    // cell count.
    return size_t(std::lower_bound(cells.src.begin(), cells.src.end(), uint32_t(std::max(plain, 0))) -
                  cells.src.begin());
  };
  auto x_at = [&](size_t li, size_t ci) {
    float x = line_x(li);
    if (li >= s.lines.size()) return x;
    const LineRange& l = s.lines[li];
    // The clamp puts a caret that stands in trimmed trailing spaces at the end of the visible
    // line.
    for (size_t k = l.begin; k < std::clamp(ci, l.begin, l.end); ++k) x += s.adv[k];
    return x;
  };
  const float thick = std::max(2.f, s.used_size / 16);
  if (base.a <= 0) return;
  if (caret_ >= 0) {
    const size_t ci = cell_of(caret_);
    size_t li = 0;
    while (li + 1 < s.lines.size() && s.lines[li + 1].begin <= ci) ++li;
    canvas.FillRect({x_at(li, ci) - thick / 2, line_top(li) - s.font_line_height, thick, s.font_line_height}, base);
  }
  if (underline_end_ > underline_begin_) {
    const size_t from = cell_of(underline_begin_), to = cell_of(underline_end_);
    for (size_t li = 0; li < s.lines.size(); ++li) {
      const LineRange& l = s.lines[li];
      // Cuts the underline to this line's part, so a marked stretch that wraps gets one bar per
      // line.
      const size_t b = std::max(from, l.begin), e = std::min(to, l.end);
      if (b >= e) continue;
      const float x0 = x_at(li, b);
      const float baseline = line_top(li) - s.ascent;
      canvas.FillRect({x0, baseline - s.used_size * 0.12f - thick, x_at(li, e) - x0, thick}, base);
    }
  }
}

}  // namespace xh

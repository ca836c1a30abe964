// Colour tags and line breaking, measured with a font of fixed advances: a CJK character is 10 units wide at
// size 10, anything else 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/fake_backend.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"
#include "platform/widgets/utf8.h"

namespace xh {
namespace {

using test::FakeFont;

const Color kBase = Color::White();

std::string Utf8(const std::u32string& s) { return utf8::Encode(s); }

// Joins the spans of a line so that breaking can be compared by characters alone, whatever colours
// divide them.
std::string Join(const TextLine& line) {
  std::u32string all;
  for (const TextSpan& s : line.spans) all += s.text;
  return Utf8(all);
}

// Runs the whole path from tagged text to lines with the font at size 10, so expected widths can
// be counted by hand: 10 for each CJK character and 5 for each Latin letter, digit or space.
std::vector<std::string> Wrap(std::string_view text, float width, bool wrap = true) {
  const FakeFont font(10);
  std::vector<std::string> out;
  for (const TextLine& l : WrapText(ParseColorTags(text, kBase), font, width, wrap)) out.push_back(Join(l));
  return out;
}

using Lines = std::vector<std::string>;

// ---- Breaking ---------------------------------------------------------------------------------------------

struct WrapCase {
  const char* what;
  const char* text;
  float width;
  Lines lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereItShould) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.what;
}

// A line may be filled exactly, as 40 in 40. At 45 four characters fit and the spare 5 is left
// empty. A digit run counts as one word: at 25 the first digit would still fit after 我有, but the
// run of 15 would not, so it moves down whole and 100两 fills the next line with 15 + 10. When even
// one character is too wide, each line still takes one, so breaking always moves forward.
INSTANTIATE_TEST_SUITE_P(
    ChineseAtSeveralWidths, Wrapping,
    ::testing::Values(WrapCase{"three a line", "一二三四五六七八九十", 30, {"一二三", "四五六", "七八九", "十"}},
                      WrapCase{"four a line", "一二三四五六七八九十", 45, {"一二三四", "五六七八", "九十"}},
                      WrapCase{"all on one line", "一二三四五六七八九十", 100, {"一二三四五六七八九十"}},
                      WrapCase{"exactly full", "一二三四", 40, {"一二三四"}},
                      WrapCase{"a character wider than the line stands alone", "一二三", 5, {"一", "二", "三"}},
                      WrapCase{"kana and Hangul break too", "かなカナ한글", 20, {"かな", "カナ", "한글"}},
                      WrapCase{"fullwidth forms break too", "ＡＢＣＤ", 20, {"ＡＢ", "ＣＤ"}},
                      WrapCase{"digits stay together, breaking beside Han", "我有100两银子", 40, {"我有100", "两银子"}},
                      WrapCase{"a digit run moves down whole", "我有100两银子", 25, {"我有", "100两", "银子"}}));

// A mark that would begin a line pulls down what stands before it. With 30 wide, 一二三 is full and 。
// comes next, so 三 moves down with it and the line after starts 三。. If a Latin word precedes the
// mark, the whole word moves, as in ab. with its full stop. A word already cut to the width gives
// up just its last letter. Where moving a character down still leaves too much, as 三）】》 at 40, the
// marks hang past the width instead of starting a line.
INSTANTIATE_TEST_SUITE_P(
    NoLineBeginsWithClosingPunctuation, Wrapping,
    ::testing::Values(
        WrapCase{"full stop brings the character before it", "一二三。四五", 30, {"一二", "三。四", "五"}},
        WrapCase{"comma", "一二三，四", 30, {"一二", "三，四"}},
        WrapCase{"two closing marks in a row", "一二三，」四", 30, {"一二", "三，」", "四"}},
        WrapCase{"ideographic comma", "一二三、四", 30, {"一二", "三、四"}},
        WrapCase{"question and exclamation", "一二三？！", 30, {"一二", "三？！"}},
        WrapCase{"closing brackets", "一二三）】", 30, {"一二", "三）】"}},
        WrapCase{"marks hang when nothing can come down", "一二三）】》", 30, {"一二", "三）】》"}},
        WrapCase{"closing quotes", "一二三”’", 30, {"一二", "三”’"}},
        WrapCase{"ellipsis", "一二三……四", 30, {"一二", "三……四"}},
        WrapCase{"dash", "一二三——四", 30, {"一二", "三——四"}}, WrapCase{"wave dash", "一二三～", 30, {"一二", "三～"}},
        WrapCase{"ASCII cousins", "一二三!四", 30, {"一二", "三!四"}},
        WrapCase{"ASCII bracket", "一二三)", 30, {"一二", "三)"}},
        WrapCase{"ASCII full stop after a word", "一二ab.", 30, {"一二", "ab."}},
        WrapCase{"a split word takes its comma along", "abcde,", 25, {"abcd", "e,"}}));

// The bracket itself would still fit, as 一二「 is exactly 30, but it may not be left at the end and
// goes down to join what it opens.
INSTANTIATE_TEST_SUITE_P(NoLineEndsWithOpeningPunctuation, Wrapping,
                         ::testing::Values(WrapCase{"corner bracket", "一二「三四", 30, {"一二", "「三四"}},
                                           WrapCase{"book title mark", "一二《三》", 30, {"一二", "《三》"}},
                                           WrapCase{"opening quote", "一二“三”", 30, {"一二", "“三”"}},
                                           WrapCase{"fullwidth parenthesis", "一二（三）", 30, {"一二", "（三）"}}));

// Words move whole while they fit a line of their own; only a longer one is cut, and then from the
// start of a new line: after hi at width 25 two more letters would fit, yet abcde begins below.
// The spaces at a break belong to neither line.
INSTANTIATE_TEST_SUITE_P(
    LatinWords, Wrapping,
    ::testing::Values(WrapCase{"break at spaces", "hello world foo", 30, {"hello", "world", "foo"}},
                      WrapCase{"several words a line", "hello world foo", 60, {"hello world", "foo"}},
                      WrapCase{"a word is not split", "ab abcd", 25, {"ab", "abcd"}},
                      WrapCase{"a word wider than the line is cut", "abcdefghij", 25, {"abcde", "fghij"}},
                      WrapCase{"a long word starts its own line", "hi abcdefghij", 25, {"hi", "abcde", "fghij"}},
                      WrapCase{"spaces at a break vanish", "aaa    bbb", 20, {"aaa", "bbb"}},
                      WrapCase{"Latin then Chinese", "OK了好的", 20, {"OK了", "好的"}},
                      WrapCase{"a closing mark after a word", "word, next", 25, {"word,", "next"}}));

// A line feed ends a line, so two of them alone make three empty lines, and a final one leaves an
// empty line behind it. Only empty input gives no lines at all. The pair \r\n counts as one break.
// Spaces after a line feed are kept as an indent, unlike those at a break made by wrapping.
INSTANTIATE_TEST_SUITE_P(
    LineFeeds, Wrapping,
    ::testing::Values(WrapCase{"always breaks", "一二\n三", 100, {"一二", "三"}},
                      WrapCase{"empty lines count", "一\n\n二", 100, {"一", "", "二"}},
                      WrapCase{"a closing line feed leaves an empty line", "a\n", 100, {"a", ""}},
                      WrapCase{"only line feeds", "\n\n", 100, {"", "", ""}},
                      WrapCase{"carriage returns read as line feeds", "a\r\nb\rc", 100, {"a", "b", "c"}},
                      WrapCase{"indent kept after a line feed", "a\n  b", 100, {"a", "  b"}},
                      WrapCase{"breaks inside wrapped lines", "一二三四\n五", 20, {"一二", "三四", "五"}},
                      WrapCase{"nothing, no lines", "", 100, {}}));

// The width of 10 is far too small for these texts and must be ignored when wrapping is off.
TEST(WrapText, WithoutWrappingOnlyLineFeedsBreak) {
  EXPECT_EQ(Wrap("一二三四五", 10, false), (Lines{"一二三四五"}));
  EXPECT_EQ(Wrap("一二\n三", 10, false), (Lines{"一二", "三"}));
}

TEST(WrapText, LineWidthsLeaveOutTheSpacesAtABreak) {
  const FakeFont font(10);
  const auto lines = WrapText(ParseColorTags("aaa bbb 一二", kBase), font, 40);
  // The first line would reach 40 with its trailing space. It reports 35, the seven characters it
  // shows, so that alignment is not thrown off by a space nobody sees.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Join(lines[0]), "aaa bbb");
  EXPECT_FLOAT_EQ(lines[0].width, 35);
  EXPECT_FLOAT_EQ(lines[1].width, 20);
}

TEST(WrapText, ColoursFollowTheCharactersAcrossBreaks) {
  const FakeFont font(10);
  const Color red = Theme::Get("red");
  const auto lines = WrapText(ParseColorTags("<color=red>一二三四</color>五", kBase), font, 30);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].spans.size(), 1u);
  EXPECT_EQ(lines[0].spans[0].color, red);
  // The break falls inside the red run, so that run appears on both lines, and the second line
  // holds one span for each colour.
  ASSERT_EQ(lines[1].spans.size(), 2u);
  EXPECT_EQ(lines[1].spans[0].text, U"四");
  EXPECT_EQ(lines[1].spans[0].color, red);
  EXPECT_EQ(lines[1].spans[1].text, U"五");
  EXPECT_EQ(lines[1].spans[1].color, kBase);
}

// Any text at any width: lines keep every character but the spaces of a break, never begin with a closing mark
// nor end with an opening one, and stay within the width unless closing marks hang at the end.
TEST(WrapText, RulesHoldForMixedTextAtEveryWidth) {
  const std::u32string text =
      U"我们抵达长安，已是黄昏。掌柜说：“客官，今日只剩一间房了！”"
      U"He said (twice): OK, fine… 价钱是100两——不二价。《薪火录》里写着「传承」二字。";
  // The two sets are written out here, so the check does not lean on the tables used by the
  // wrapping itself.
  const std::u32string closing = U"，。、；：？！）】》」』”’…—～,.;:?!)]}";
  const std::u32string opening = U"（【《「『“‘([{";
  const FakeFont font(10);
  // Spaces are dropped from both sides of the final comparison because a break may swallow them.
  // Equality of the rest shows that nothing else was lost, doubled or moved.
  std::u32string squeezed;
  for (char32_t c : text)
    if (c != ' ') squeezed.push_back(c);
  // Steps of 5, the narrowest advance, so from one width to the next the room grows by a single
  // narrow character.
  for (float width = 20; width <= 200; width += 5) {
    std::u32string joined;
    for (const TextLine& l : WrapText({{text, kBase}}, font, width)) {
      // The text has no line feeds, so an empty line would be an error. Stopping here also keeps
      // front() and back() below from being called on an empty list.
      ASSERT_FALSE(l.spans.empty()) << width;
      const std::u32string& first = l.spans.front().text;
      const std::u32string& last = l.spans.back().text;
      EXPECT_EQ(closing.find(first.front()), std::u32string::npos) << "width " << width << ": " << Utf8(first);
      EXPECT_EQ(opening.find(last.back()), std::u32string::npos) << "width " << width << ": " << Utf8(last);
      // A line may pass the width only through hanging marks, so its last character has to be a
      // closing one.
      if (l.width > width) {
        EXPECT_NE(closing.find(last.back()), std::u32string::npos) << "width " << width << ": " << Utf8(last);
      }
      for (const TextSpan& s : l.spans)
        for (char32_t c : s.text)
          if (c != ' ') joined.push_back(c);
    }
    EXPECT_EQ(joined, squeezed) << width;
  }
}

// ---- Colour tags ------------------------------------------------------------------------------------------

struct Piece {
  std::string text;
  std::string color;  // a theme name, a "#hex", or empty for the base colour
};
struct TagCase {
  const char* what;
  std::string input;
  std::vector<Piece> pieces;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.what; }

class ColorTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(ColorTags, SplitIntoSpans) {
  const TagCase& c = GetParam();
  const auto spans = ParseColorTags(c.input, kBase);
  // Fatal on a mismatch, because the loop below indexes both lists by the same number.
  ASSERT_EQ(spans.size(), c.pieces.size()) << c.what;
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(Utf8(spans[i].text), c.pieces[i].text) << c.what << " #" << i;
    // Hex colours go through the theme as well, so names and hex digits need no separate treatment
    // here.
    const Color want = c.pieces[i].color.empty() ? kBase : Theme::Get(c.pieces[i].color);
    EXPECT_EQ(spans[i].color, want) << c.what << " #" << i;
  }
}

// A closing tag returns to the colour around it, so the d after the nested pair is red again and
// not the base colour. Neighbouring pieces that end up in one colour form a single span, even when
// an empty pair of tags stood between them.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, ColorTags,
    ::testing::Values(TagCase{"no tags", "平常的字", {{"平常的字", ""}}}, TagCase{"nothing", "", {}},
                      TagCase{"a named colour", "<color=red>红</color>字", {{"红", "red"}, {"字", ""}}},
                      TagCase{"a theme colour", "<color=heading>金</color>", {{"金", "heading"}}},
                      TagCase{"six hex digits", "<color=#ff0000>x</color>", {{"x", "#ff0000"}}},
                      TagCase{"eight hex digits", "<color=#11223344>x</color>", {{"x", "#11223344"}}},
                      TagCase{"upper-case hex", "<color=#ABCDEF>x</color>", {{"x", "#abcdef"}}},
                      TagCase{"a quoted name", "<color=\"green\">x</color>", {{"x", "green"}}},
                      TagCase{"nested",
                              "a<color=red>b<color=blue>c</color>d</color>e",
                              {{"a", ""}, {"b", "red"}, {"c", "blue"}, {"d", "red"}, {"e", ""}}},
                      TagCase{
                          "neighbours of one colour join", "<color=red>a</color><color=red>b</color>", {{"ab", "red"}}},
                      TagCase{"an empty tag pair", "a<color=red></color>b", {{"ab", ""}}},
                      TagCase{"a '<' before a tag", "<<color=red>x</color>", {{"<", ""}, {"x", "red"}}},
                      TagCase{"comparisons are text", "1 < 2 > 0", {{"1 < 2 > 0", ""}}}));

// A tag that cannot be used stays in the text letter for letter. Closing tags pair with the
// nearest open tag: in the unclosed outer case the only </color> belongs to blue, so the red tag
// turns into text and the a after it has the base colour. If the opening tag is refused, its
// closing tag has nothing to close and is shown too.
INSTANTIATE_TEST_SUITE_P(
    MalformedIsText, ColorTags,
    ::testing::Values(
        TagCase{"an unknown name", "<color=purple>x</color>", {{"<color=purple>x</color>", ""}}},
        TagCase{"an opening tag without '>'", "<color=red x", {{"<color=red x", ""}}},
        TagCase{"cut off inside the tag", "ab<color=re", {{"ab<color=re", ""}}},
        TagCase{"cut off after '<'", "ab<", {{"ab<", ""}}},
        TagCase{"never closed", "<color=red>x", {{"<color=red>x", ""}}},
        TagCase{"a stray closing tag", "x</color>y", {{"x</color>y", ""}}},
        TagCase{"one closing tag too many", "<color=red>a</color></color>", {{"a", "red"}, {"</color>", ""}}},
        TagCase{
            "the outer tag never closed", "<color=red>a<color=blue>b</color>", {{"<color=red>a", ""}, {"b", "blue"}}},
        TagCase{"five hex digits", "<color=#12345>x</color>", {{"<color=#12345>x</color>", ""}}},
        TagCase{"not hex", "<color=#gg0000>x</color>", {{"<color=#gg0000>x</color>", ""}}},
        TagCase{"no colour at all", "<color=>x</color>", {{"<color=>x</color>", ""}}},
        TagCase{"a line feed inside the tag", "<color=re\nd>x</color>", {{"<color=re\nd>x</color>", ""}}},
        TagCase{"a Chinese name", "<color=红>x</color>", {{"<color=红>x</color>", ""}}},
        TagCase{"upper-case keyword", "<COLOR=red>x</COLOR>", {{"<COLOR=red>x</COLOR>", ""}}}));

// A character cut short gives one U+FFFD for all its bytes, as with \xe4\xb8, while bytes that can
// never form a character give one each: two for the overlong slash, three for the surrogate.
// Literals such as "a\xff" "b" are split because a hex escape would otherwise take the b as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8, ColorTags,
    ::testing::Values(
        TagCase{"a lone bad byte",
                "a\xff"
                "b",
                {{"a\uFFFD"
                  "b",
                  ""}}},
        TagCase{"a cut-off character at the end", "a\xe4\xb8", {{"a\uFFFD", ""}}},
        TagCase{"a cut-off character before a tag", "\xe4<color=red>x</color>", {{"\uFFFD", ""}, {"x", "red"}}},
        TagCase{"an overlong slash", "\xc0\xaf", {{"\uFFFD\uFFFD", ""}}},
        TagCase{"a surrogate", "\xed\xa0\x80", {{"\uFFFD\uFFFD\uFFFD", ""}}},
        TagCase{"past U+10FFFF", "\xf4\x90\x80\x80", {{"\uFFFD\uFFFD\uFFFD\uFFFD", ""}}},
        TagCase{"a stray continuation byte", "\x80中", {{"\uFFFD中", ""}}},
        TagCase{"bad bytes inside a tag pair", "<color=red>\xfe</color>", {{"\uFFFD", "red"}}},
        TagCase{"bad bytes inside the name", "<color=re\xff>x</color>", {{"<color=re\uFFFD>x</color>", ""}}},
        TagCase{"four-byte characters survive", "<color=red>\xf0\xa0\x80\x80</color>", {{"\U00020000", "red"}}}));

TEST(ColorTagsText, StripKeepsOnlyTheText) {
  EXPECT_EQ(StripColorTags("<color=red>红</color>字<color=#00ff00>绿</color>"), "红字绿");
  // Stripping follows the same pairing as parsing, so tags that would be shown as text are left
  // in.
  EXPECT_EQ(StripColorTags("x</color><color=nope>y"), "x</color><color=nope>y");
  EXPECT_EQ(StripColorTags("a\xff"), "a\xEF\xBF\xBD");
}

// The typed text contains a closing tag that would end the yellow early if it went in unescaped.
// After parsing it is one yellow span equal to what was typed, so the escaping leaves no trace in
// the shown text.
TEST(ColorTagsText, EscapedTextReadsAsWritten) {
  const std::string typed = "<color=red>名</color>";
  const std::string line = "<color=yellow>" + EscapeColorTags(typed) + "</color>说";
  const auto spans = ParseColorTags(line, kBase);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(Utf8(spans[0].text), typed);
  EXPECT_EQ(spans[0].color, Theme::Get("yellow"));
  EXPECT_EQ(StripColorTags(EscapeColorTags(typed)), typed);
}

// Whatever bytes arrive, parsing and wrapping finish and give well-formed text.
TEST(ColorTagsText, RandomBytesNeverBreakParsingOrWrapping) {
  // A fixed seed gives the same 2000 strings on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // Purely random bytes would hardly ever spell a tag. Mixing in these fragments yields many
  // whole, broken and nested ones.
  const std::string pieces[] = {"<color=", "red", ">", "</color>", "<", "#ff", "中", "。", " ", "\n", "a"};
  const FakeFont font(10);
  for (int round = 0; round < 2000; ++round) {
    std::string s;
    const int n = int(random() % 24);
    for (int i = 0; i < n; ++i) {
      if (random() % 3 == 0)
        s.push_back(static_cast<char>(random() % 256));
      else
        s += pieces[random() % std::size(pieces)];
    }
    const auto spans = ParseColorTags(s, kBase);
    // Every decoded value must be a real Unicode character number: at most U+10FFFF and not a
    // surrogate.
    for (const auto& sp : spans)
      for (char32_t c : sp.text) ASSERT_TRUE(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) << s;
    // Widths run from 0 to 59, so some are too narrow for a single character. The result is not
    // examined; the call only has to return.
    const auto lines = WrapText(spans, font, float(random() % 60));
    (void)lines;
    const std::string plain = StripColorTags(s);
    // Decoding replaces bad bytes, so the round trip changes nothing only if the stripped text was
    // already valid UTF-8.
    EXPECT_EQ(utf8::Encode(utf8::Decode(plain)), plain) << s;
  }
}

}  // namespace
}  // namespace xh

// The Text component drawn through a recording canvas. Fonts have fixed advances: at size 10 a CJK character
// is 10 wide, anything else 5; lines are 12.5 high and the ascent is 10.
#include <gtest/gtest.h>

#include "platform/widgets/recording_backend.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

using test::DrawOp;

// Draws straight into a canvas of its own instead of through a frame, so the list of ops holds
// this text's marks and nothing from other widgets.
class TextDraw : public test::WidgetTest {
 protected:
  // The size is set before the text, while tests change other fields such as align or wrap
  // afterwards. Those later changes must still take effect at the next draw or measurement.
  Text* MakeText(Rect r, std::string s, float size = 10) {
    Object* o = Place(*root, "Text", r);
    auto* t = o->AddComponent<Text>();
    t->font_size = size;
    t->SetText(std::move(s));
    return t;
  }
  // Each call records into a fresh canvas, so op counts from two draws never add up. The given
  // alpha stands for the fade handed down from outside the component.
  std::vector<DrawOp> Draw(Text& t, float alpha = 1) {
    test::RecordingCanvas canvas;
    t.Draw(canvas, t.object().WorldAffine(), alpha);
    return canvas.ops;
  }
};

struct AlignCase {
  Align align;
  Vec2 first, second;  // glyph origins of the two lines
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << "align " << int(c.align); }

class TextAlign : public TextDraw, public ::testing::WithParamInterface<AlignCase> {};

// "一二三四五" in a box 30 wide at (100, 200), 100 high: lines "一二三" (30) and "四五" (20), 25 high together.
TEST_P(TextAlign, LinesSitInTheBoxOnTheirBaselines) {
  Text* t = MakeText({100, 200, 30, 100}, "一二三四五");
  t->align = GetParam().align;
  const auto ops = Draw(*t);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, U"一二三");
  EXPECT_EQ(ops[1].text, U"四五");
  EXPECT_EQ(ops[0].origin, GetParam().first);
  EXPECT_EQ(ops[1].origin, GetParam().second);
}

// Worked from the box, whose top is at 300, with y growing upwards. Upper: the first baseline is
// 300 - 10 = 290 and the next is 12.5 lower. Middle: 100 - 25 leaves 37.5 above the lines, so 300
// - 37.5 - 10 = 252.5. Lower: 200 + 25 - 10 = 215. The first line fills the width and stays at x
// 100 throughout; the second has 10 to spare, which shifts it by 0, 5 or 10.
INSTANTIATE_TEST_SUITE_P(AllNine, TextAlign,
                         ::testing::Values(AlignCase{Align::UpperLeft, {100, 290}, {100, 277.5f}},
                                           AlignCase{Align::UpperCenter, {100, 290}, {105, 277.5f}},
                                           AlignCase{Align::UpperRight, {100, 290}, {110, 277.5f}},
                                           AlignCase{Align::MiddleLeft, {100, 252.5f}, {100, 240}},
                                           AlignCase{Align::MiddleCenter, {100, 252.5f}, {105, 240}},
                                           AlignCase{Align::MiddleRight, {100, 252.5f}, {110, 240}},
                                           AlignCase{Align::LowerLeft, {100, 215}, {100, 202.5f}},
                                           AlignCase{Align::LowerCenter, {100, 215}, {105, 202.5f}},
                                           AlignCase{Align::LowerRight, {100, 215}, {110, 202.5f}}));

TEST_F(TextDraw, LineSpacingSpreadsTheLines) {
  Text* t = MakeText({100, 200, 30, 100}, "一二三四五");
  t->align = Align::UpperLeft;
  t->line_spacing = 2;
  const auto ops = Draw(*t);
  ASSERT_EQ(ops.size(), 2u);
  // The spacing multiplies the line height, 2 * 12.5 = 25, and the ascent of 10 still leads from a
  // line's top to its baseline.
  EXPECT_FLOAT_EQ(ops[1].origin.y, 300 - 25 - 10);
}

TEST_F(TextDraw, AScaledObjectAsksForTheFontAtItsDrawnSize) {
  Text* t = MakeText({100, 200, 30, 100}, "一二三四五六");
  t->object().SetLocalScale({2, 2});
  t->align = Align::UpperLeft;
  const auto ops = Draw(*t);
  // The box is 60 wide once scaled, and the font 20: still three characters a line.
  ASSERT_EQ(ops.size(), 2u);
  // The op's width is the font size that was asked for, 10 * 2, not a smaller glyph stretched by
  // the transform.
  EXPECT_FLOAT_EQ(ops[0].width, 20);
  EXPECT_EQ(ops[0].text, U"一二三");
  // The box is read back after scaling because its corners move too. The ascent doubles with the
  // font, hence 20 below the top.
  const Rect box = t->object().WorldRect();
  EXPECT_EQ(ops[0].origin, (Vec2{box.x, box.Top() - 20}));
}

TEST_F(TextDraw, UntaggedTextTakesTheGraphicColourAndTagsKeepTheirsFaded) {
  Text* t = MakeText({0, 0, 200, 50}, "甲<color=red>乙</color>");
  t->color = Color{0.5f, 0.5f, 0.5f, 0.8f};
  const auto ops = Draw(*t, 0.5f);
  ASSERT_EQ(ops.size(), 2u);
  // The colour's own alpha and the alpha of the draw multiply: 0.8 * 0.5 = 0.4. A tagged span
  // replaces the red, green and blue but takes the same product, so a fading label fades as one.
  EXPECT_EQ(ops[0].color, (Color{0.5f, 0.5f, 0.5f, 0.4f}));
  EXPECT_EQ(ops[1].color, Theme::Get("red").WithAlpha(0.4f));
  // Each colour gets an op of its own even on a shared line, and the second starts where the first
  // one's advance of 10 ends.
  EXPECT_FLOAT_EQ(ops[1].origin.x - ops[0].origin.x, 10);
}

TEST_F(TextDraw, TheThemeTextColourIsTheDefault) {
  Text t;
  EXPECT_EQ(t.color, Theme::Get("text"));
}

TEST_F(TextDraw, WithoutRichTextTagsShowAsWritten) {
  Text* t = MakeText({0, 0, 400, 50}, "<color=red>x</color>");
  // Switched off after the text was set, so the decision to read tags cannot be final at SetText.
  // The 20 characters are 100 wide and stay on one line of the 400 wide box, giving a single op.
  t->rich = false;
  const auto ops = Draw(*t);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].text, U"<color=red>x</color>");
  EXPECT_EQ(t->PlainText(), "<color=red>x</color>");
}

TEST_F(TextDraw, TheLayoutIsMeasuredAgainOnlyWhenTextSizeOrWidthChange) {
  Text* t = MakeText({0, 0, 30, 100}, "一二三四五");
  // A reference, so it follows the font's running count of measured advances through every draw
  // below.
  int& measured = backend.counting.advances;
  Draw(*t);
  const int once = measured;
  // Without this the equality further down would also hold if nothing were ever counted.
  EXPECT_GT(once, 0);
  Draw(*t);
  t->SetColor(Color{1, 0, 0, 1});
  t->object().SetSize({30, 60});  // the height alone changes nothing without best fit
  Draw(*t);
  EXPECT_EQ(measured, once);

  // From here on each change is compared with the count taken just before it, so every one of the
  // three must cause measuring by itself.
  t->SetText("一二三");
  Draw(*t);
  EXPECT_GT(measured, once);
  const int twice = measured;
  t->object().SetSize({40, 60});
  Draw(*t);
  EXPECT_GT(measured, twice);
  const int thrice = measured;
  // Written to the field directly with no setter involved, so the draw itself has to notice that
  // the size differs from the one it measured with.
  t->font_size = 12;
  Draw(*t);
  EXPECT_GT(measured, thrice);
}

struct FitCase {
  float min_size;
  float drawn_size;
  bool overflows;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << "least size " << c.min_size; }

class BestFit : public TextDraw, public ::testing::WithParamInterface<FitCase> {};

// Six Han characters in a box 30 wide and 25 high: at size 10 they fit on two lines of three.
TEST_P(BestFit, ShrinksInStepsOfTwoDownToTheLeast) {
  Text* t = MakeText({0, 0, 30, 25}, "一二三四五六", 20);
  t->best_fit = true;
  t->min_size = GetParam().min_size;
  const auto ops = Draw(*t);
  ASSERT_FALSE(ops.empty());
  EXPECT_FLOAT_EQ(ops[0].width, GetParam().drawn_size);
  EXPECT_EQ(t->Overflows(), GetParam().overflows);
}

// The search starts at 20 and stops at the first size that fits, so a least size of 4 still gives
// 10. With 12 as the least, two characters fit a line and three lines of 15 make 45, more than 25,
// so the text stays at 12 and overflows. A least size above the font size does not enlarge the
// text: 30 leaves it at 20.
INSTANTIATE_TEST_SUITE_P(Sizes, BestFit,
                         ::testing::Values(FitCase{10, 10, false}, FitCase{4, 10, false}, FitCase{12, 12, true},
                                           FitCase{30, 20, true}));

struct OverflowCase {
  const char* what;
  const char* text;
  bool wrap;
  Rect box;
  bool overflows;
};
void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.what; }

class Overflow : public TextDraw, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, TellsWhenTheTextIsCutOff) {
  const OverflowCase& c = GetParam();
  Text* t = MakeText(c.box, c.text);
  t->wrap = c.wrap;
  // Asked without a draw beforehand, so the answer must not depend on a layout left over from
  // drawing.
  EXPECT_EQ(t->Overflows(), c.overflows) << c.what;
}

// A text that fills the box exactly, 25 in 25, does not overflow. Without wrapping the width
// counts, 50 against 30, and so do the lines made by line feeds, 3 * 12.5 = 37.5 against 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    ::testing::Values(OverflowCase{"fits on two lines", "一二三四五", true, {0, 0, 30, 25}, false},
                      OverflowCase{"two lines in the height of one", "一二三四五", true, {0, 0, 30, 20}, true},
                      OverflowCase{"one line too wide without wrapping", "一二三四五", false, {0, 0, 30, 100}, true},
                      OverflowCase{"fits without wrapping", "一二三", false, {0, 0, 30, 20}, false},
                      OverflowCase{"line feeds count", "一\n二\n三", false, {0, 0, 30, 30}, true},
                      OverflowCase{"nothing never overflows", "", true, {0, 0, 0, 0}, false}));

TEST_F(TextDraw, PreferredSizeWrapsInsideTheWidthAsked) {
  Text* t = MakeText({0, 0, 10, 10}, "一二三四五");
  // The object's own 10 by 10 box plays no part. The width returned is that of the widest line, so
  // asking for 100 gives only 50, and without wrapping the limit of 30 is ignored.
  EXPECT_EQ(t->PreferredSize(30), (Vec2{30, 25}));
  EXPECT_EQ(t->PreferredSize(100), (Vec2{50, 12.5f}));
  t->wrap = false;
  EXPECT_EQ(t->PreferredSize(30), (Vec2{50, 12.5f}));
  t->line_spacing = 2;
  // The spacing applies to a single line as well: 12.5 * 2 = 25.
  EXPECT_EQ(t->PreferredSize(30), (Vec2{50, 25}));
}

TEST_F(TextDraw, MissingGlyphsListsEachCharacterOnceAndNoSpacesOrLineFeeds) {
  // The fake font has no private-use characters and nothing past the first plane but the ideographs.
  Text* t = MakeText({0, 0, 100, 100}, "a\uE000 b\n<color=red>\U000F0000</color>\uE000\u3000");
  // Order is that of first appearance. The repeated U+E000 is listed once, a character inside a
  // tag is found too, and the ideographic space U+3000 counts as a space.
  EXPECT_EQ(t->MissingGlyphs(), U"\uE000\U000F0000");
}

TEST_F(TextDraw, EditMarksDrawACaretAndUnderlineTheComposition) {
  Text* t = MakeText({100, 200, 100, 50}, "一二三");
  t->align = Align::UpperLeft;
  // The caret stands at index 1 and the composition covers indices 1 up to but not including 3.
  t->SetEditMarks(1, 1, 3);
  const auto ops = Draw(*t);
  // Glyphs and marks share one list of ops, so the fills are picked out first; the caret comes
  // before the underline.
  std::vector<DrawOp> fills;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Fill) fills.push_back(op);
  ASSERT_EQ(fills.size(), 2u);
  // The caret stands after the first character, as tall as the font's line, its top at the line's top.
  EXPECT_FLOAT_EQ(fills[0].rect.x + fills[0].rect.w / 2, 110);
  EXPECT_FLOAT_EQ(fills[0].rect.Top(), 250);
  EXPECT_FLOAT_EQ(fills[0].rect.h, 12.5f);
  // The underline runs under the second and third characters, below the baseline.
  EXPECT_FLOAT_EQ(fills[1].rect.x, 110);
  EXPECT_FLOAT_EQ(fills[1].rect.w, 20);
  EXPECT_LT(fills[1].rect.Top(), 240);
}

// With no characters there is no glyph op, yet the caret is placed as if one line of 12.5 stood
// centred in the box: middle at 225, top 6.25 above it.
TEST_F(TextDraw, AnEmptyTextBeingEditedStillShowsItsCaret) {
  Text* t = MakeText({100, 200, 100, 50}, "");
  t->align = Align::MiddleCenter;
  t->SetEditMarks(0);
  const auto ops = Draw(*t);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, DrawOp::Fill);
  EXPECT_FLOAT_EQ(ops[0].rect.x + ops[0].rect.w / 2, 150);
  EXPECT_FLOAT_EQ(ops[0].rect.Top(), 225 + 6.25f);
}

TEST_F(TextDraw, SettingTheSameTextDoesNotAskForARedraw) {
  Text* t = MakeText({0, 0, 100, 50}, "一");
  // Creating the text asks for a redraw itself. One frame uses that up, so the flag checked below
  // can only come from SetText.
  Frames(1);
  ASSERT_FALSE(engine->Dirty());
  t->SetText("一");
  EXPECT_FALSE(engine->Dirty());
  t->SetText("二");
  EXPECT_TRUE(engine->Dirty());
}

}  // namespace
}  // namespace xh

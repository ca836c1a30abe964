// The text field, driven through the engine as the player would: taps, typing, the input method and keys.
#include "platform/widgets/input_field.h"

#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "platform/widgets/recording_backend.h"

namespace xh {
namespace {

// Every test starts from a fresh field at (100, 100), 600 wide and 100 high, built by hand from an
// image, a text view and a placeholder. The two listeners write into changes and ends, so a test
// can check both the field's state and which events it raised, in order.
class InputFieldTest : public test::WidgetTest {
 protected:
  InputFieldTest() {
    Object* o = Place(*root, "Name", {100, 100, 600, 100});
    o->AddComponent<Image>();
    Object* text = Place(*o, "Text", {0, 0, 600, 100});
    Object* hint = Place(*o, "Placeholder", {0, 0, 600, 100});
    Text* view = text->AddComponent<Text>();
    Text* place = hint->AddComponent<Text>();
    place->SetText("输入名字");
    // The two texts exist before the field refers to them, and the frame at the end runs with both
    // assigned, before any input arrives.
    field = o->AddComponent<InputField>();
    field->text_view = view;
    field->placeholder = place;
    // The listener gets the whole text after the change, not only the piece that was added.
    field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
    Frames(1);
  }
  // In layout units, with y counted upwards: the field covers x from 100 to 700 and y from 100 to
  // 200, so the first point is in it and the second is beyond it both ways.
  static constexpr Vec2 kInside{300, 150}, kOutside{1500, 800};
  // What the player sees. It differs from field->text() while a composition is open, so tests
  // check the two separately.
  const Text& View() const { return *field->text_view; }
  bool PlaceholderShown() const { return field->placeholder->object().shown(); }

  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ATapTurnsTheInputMethodOnOverTheField) {
  EXPECT_FALSE(field->Focused());
  Tap(kInside);
  EXPECT_TRUE(field->Focused());
  // The field's top edge is at 100 + 100 = 200 in layout units, and window pixels count down from
  // the top, so the expected y is 1080 - 200 = 880.
  EXPECT_TRUE(backend.text_input);
  // The field's rectangle in window pixels, from its top-left corner (the fake window is 1920 x 1080).
  EXPECT_EQ(backend.input_rect, (Rect{100, 1080 - 200, 600, 100}));
}

// Each Type sends one input event, which raises one change however many characters it carries: two
// events, two entries.
TEST_F(InputFieldTest, TypedTextGoesInAtTheCaret) {
  Tap(kInside);
  Type("薪火");
  Type("录");
  EXPECT_EQ(field->text(), "薪火录");
  EXPECT_EQ(View().text(), "薪火录");
  EXPECT_EQ(changes, (std::vector<std::string>{"薪火", "薪火录"}));
}

TEST_F(InputFieldTest, NothingIsTypedBeforeATap) {
  Type("a");
  Key("Backspace");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(changes.empty());
}

// One run of the key test: the steps are played in order from an empty, focused field, and text is
// what must be left.
struct KeyCase {
  const char* what;
  std::vector<std::string> steps;  // text to type, or a key name after '@'
  std::string text;
};
// GoogleTest finds this by the argument's type and prints the case by its description; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface
// rather than TestWithParam.
class Editing : public InputFieldTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Editing, KeysMoveTheCaretAndErase) {
  Tap(kInside);
  for (const std::string& s : GetParam().steps) {
    // "@Left" sends the key "Left", while "b" is typed as text. A step that is to type a leading
    // '@' can't be written this way.
    if (s[0] == '@')
      Key(s.substr(1));
    else
      Type(s);
  }
  EXPECT_EQ(field->text(), GetParam().text) << GetParam().what;
}

// In the last case the caret goes from after 字 to after the a, and Backspace takes the a. Counted
// in bytes, Left would stop inside 字, which takes three bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(KeyCase{"backspace erases before the caret", {"一二三", "@Backspace"}, "一二"},
                      KeyCase{"backspace at the start does nothing", {"ab", "@Home", "@Backspace"}, "ab"},
                      KeyCase{"left then type", {"ac", "@Left", "b"}, "abc"},
                      KeyCase{"left stops at the start", {"b", "@Left", "@Left", "a"}, "ab"},
                      KeyCase{"right stops at the end", {"a", "@Right", "b"}, "ab"},
                      KeyCase{"home and end", {"bc", "@Home", "a", "@End", "d"}, "abcd"},
                      KeyCase{"delete erases after the caret", {"一二三", "@Home", "@Delete"}, "二三"},
                      KeyCase{"delete at the end does nothing", {"ab", "@Delete"}, "ab"},
                      KeyCase{"a character is one code point", {"名a字", "@Left", "@Backspace"}, "名字"}));

// One run of the cleaning test; a limit of 0 means no limit.
struct CleanCase {
  const char* what;
  int limit;
  std::vector<std::string> typed;
  std::string text;
};
void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.what; }

class Cleaning : public InputFieldTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(Cleaning, KeepsOnlyWhatAOneLineFieldHolds) {
  // The limit is in place before the first character is typed, so it acts on each input as it
  // comes.
  field->character_limit = GetParam().limit;
  Tap(kInside);
  for (const std::string& s : GetParam().typed) Type(s);
  EXPECT_EQ(field->text(), GetParam().text) << GetParam().what;
}

// In the first case 一二 leaves room for one of the three characters, so 三 goes in and 四 is dropped:
// an input that is too long is cut, not refused. Two literals are split because a hex escape takes
// in every hex digit that follows: "\x7fd" would be a single escape, not a control character and a
// d.
INSTANTIATE_TEST_SUITE_P(
    Typed, Cleaning,
    ::testing::Values(CleanCase{"the limit counts characters, not bytes", 3, {"一二", "三四"}, "一二三"},
                      CleanCase{"nothing more once full", 2, {"ab", "c"}, "ab"},
                      CleanCase{"no limit", 0, {"一二三四五六七八九十"}, "一二三四五六七八九十"},
                      CleanCase{"line feeds and control characters are dropped",
                                0,
                                {"a\nb\tc\x01\x7f"
                                 "d"},
                                "abcd"},
                      CleanCase{"bad bytes are dropped",
                                0,
                                {"a\xff"
                                 "b"},
                                "ab"},
                      CleanCase{"tags are kept as typed", 0, {"<color=red>x"}, "<color=red>x"}));

TEST_F(InputFieldTest, TheTextViewShowsOneLineAsTyped) {
  Tap(kInside);
  Type("<color=red>红</color>");
  EXPECT_FALSE(View().wrap);
  EXPECT_TRUE(field->Clips());
  EXPECT_FALSE(View().rich);
  EXPECT_EQ(View().PlainText(), "<color=red>红</color>");
}

// With the caret between a and b, the view shows a + zhong + b while the field's own text stays
// ab. The commit arrives as ordinary text input, which replaces the composition instead of adding
// to it.
TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilItIsCommitted) {
  Tap(kInside);
  Type("ab");
  Key("Left");
  Compose("zhong", 5);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(View().text(), "azhongb");
  EXPECT_FALSE(PlaceholderShown());
  Key("Backspace");  // the input method's own key
  EXPECT_EQ(field->text(), "ab");
  Type("中");
  EXPECT_EQ(field->composition(), "");
  EXPECT_EQ(field->text(), "a中b");
  EXPECT_EQ(View().text(), "a中b");
}

TEST_F(InputFieldTest, CompositionIsUnderlinedAndTheCaretStandsInIt) {
  field->text_view->font_size = 32;
  // Aligned left, the text begins at the field's left edge, x = 100, which the expected positions
  // are counted from.
  field->text_view->align = Align::UpperLeft;
  Tap(kInside);
  Type("ab");
  Compose("一二", 1);
  test::RecordingCanvas canvas;
  Text& view = *field->text_view;
  // Only the text view is drawn, on a canvas of its own, so the background image adds no fill to
  // the count.
  view.Draw(canvas, view.object().WorldAffine(), 1);
  const auto fills = canvas.Of(test::DrawOp::Fill);
  // The caret is drawn first and the underline second; the checks below depend on that order. The
  // caret's centre is due at 164, the underline runs from 132 to 196.
  ASSERT_EQ(fills.size(), 2u);
  // "ab" is 32 wide at size 32; the caret is one character into the composition, the underline under all of it.
  EXPECT_FLOAT_EQ(fills[0].rect.Center().x, 100 + 32 + 32);
  EXPECT_FLOAT_EQ(fills[1].rect.x, 100 + 32);
  EXPECT_FLOAT_EQ(fills[1].rect.w, 64);
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheFieldIsEmpty) {
  EXPECT_TRUE(PlaceholderShown());
  Tap(kInside);
  EXPECT_TRUE(PlaceholderShown());
  Type("a");
  EXPECT_FALSE(PlaceholderShown());
  Key("Backspace");
  EXPECT_TRUE(PlaceholderShown());
  // A composition hides the placeholder although the field's text is still empty; otherwise the
  // two would be drawn over each other.
  Compose("n", 1);
  EXPECT_FALSE(PlaceholderShown());
}

// Typing after Return must not reach the field, since it no longer has the focus.
TEST_F(InputFieldTest, ReturnEndsEditingOnce) {
  Tap(kInside);
  Type("李");
  Key("Return");
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(backend.text_input);
  EXPECT_EQ(ends, (std::vector<std::string>{"李"}));
  Type("x");
  EXPECT_EQ(field->text(), "李");
}

TEST_F(InputFieldTest, ATapElsewhereEndsEditing) {
  Tap(kInside);
  Type("王");
  Tap(kOutside);
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(backend.text_input);
  EXPECT_EQ(ends, (std::vector<std::string>{"王"}));
}

// Both focus changes come from one tap. The input method must still be on afterwards, so the first
// field's switching off must not undo the second one's switching on.
TEST_F(InputFieldTest, ATapOnAnotherFieldMovesEditingThere) {
  Object* o = Place(*root, "Other", {100, 400, 600, 100});
  o->AddComponent<Image>();
  auto* other = o->AddComponent<InputField>();
  Frames(1);
  Tap(kInside);
  Tap({300, 450});
  EXPECT_FALSE(field->Focused());
  EXPECT_TRUE(other->Focused());
  EXPECT_TRUE(backend.text_input);
  EXPECT_EQ(ends.size(), 1u);
}

// The paste goes in at the caret, after 「, and stops before the carriage return, so neither part
// of the line break gets in.
TEST_F(InputFieldTest, CtrlVPastesTheFirstLineOfTheClipboard) {
  backend.clipboard = "第一行\r\n第二行";
  Tap(kInside);
  Type("「");
  Key("V", true);
  EXPECT_EQ(field->text(), "「第一行");
  Key("V");  // without Ctrl it is only a key
  EXPECT_EQ(field->text(), "「第一行");
}

// 甲 takes one of the four places, so three characters of the clipboard fit.
TEST_F(InputFieldTest, PastingRespectsTheLimit) {
  field->character_limit = 4;
  backend.clipboard = "一二三四五六";
  Tap(kInside);
  Type("甲");
  Key("V", true);
  EXPECT_EQ(field->text(), "甲一二三");
}

TEST_F(InputFieldTest, ALongStillPressPastes) {
  backend.clipboard = "张三";
  Down(kInside);
  Frames(30, 0.02);  // 0.6 s: not yet
  EXPECT_EQ(field->text(), "");
  // Now 0.9 s in all, with the finger still down: the paste comes during the press, not on
  // release. Lifting the finger must not paste a second time.
  Frames(15, 0.02);
  EXPECT_EQ(field->text(), "张三");
  EXPECT_TRUE(field->Focused());
  Up(kInside);
  Frames(1);
  EXPECT_EQ(field->text(), "张三");
}

TEST_F(InputFieldTest, AMovedOrShortPressDoesNotPaste) {
  backend.clipboard = "张三";
  Down(kInside);
  Frames(10, 0.02);
  // The finger moves 40 units after 0.2 s and is still over the field, so it is the movement
  // itself that rules out the paste, even after another second of holding.
  Move({kInside.x + 40, kInside.y});
  Frames(50, 0.02);
  Up({kInside.x + 40, kInside.y});
  Frames(1);
  EXPECT_EQ(field->text(), "");
  Down(kInside);
  // Here the finger is lifted after 0.2 s, and the second that follows must not count towards the
  // press.
  Frames(10, 0.02);
  Up(kInside);
  Frames(50, 0.02);
  EXPECT_EQ(field->text(), "");
}

// The line feed goes before the limit is applied: "a\nbcd" becomes "abcd", then "abc". Cut first,
// it would leave only "ab".
TEST_F(InputFieldTest, SetTextCleansWithoutRaisingAChange) {
  field->character_limit = 3;
  field->SetText("a\nbcd");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(View().text(), "abc");
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(changes.empty());
  Tap(kInside);
  Type("x");  // the caret starts at the end, and the field is full
  EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, AFieldThatIsDestroyedWhileEditingTurnsTheInputMethodOff) {
  Tap(kInside);
  ASSERT_TRUE(backend.text_input);
  Engine::Destroy(&field->object());
  // A frame runs before the check, and from here on only the backend is asked, as the field may be
  // gone.
  Frames(1);
  EXPECT_FALSE(backend.text_input);
}

// No frame runs after the field is hidden: focus, input method and event must all be settled by
// the time SetShown returns.
TEST_F(InputFieldTest, HidingTheFieldEndsEditing) {
  Tap(kInside);
  field->object().SetShown(false);
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(backend.text_input);
  EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace xh

// The drop-down list: its caption, the list it opens over the screen, and choosing from it by taps.
#include "platform/widgets/dropdown.h"

#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "platform/widgets/recording_backend.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

// Sets up a dropdown on the test's screen and finds its open list by name. Values told through
// onValueChanged gather in chosen, so a test can tell a silent change from a told one.
class DropdownTest : public test::WidgetTest {
 protected:
  Dropdown* Make(Rect r) {
    Object* o = Place(*root, "Speed", r);
    o->AddComponent<Image>();
    Text* caption = Place(*o, "Caption", {0, 0, r.w, r.h})->AddComponent<Text>();
    auto* d = o->AddComponent<Dropdown>();
    d->caption = caption;
    // The options are set before the listener is added, so chosen is still empty when a test
    // begins.
    d->SetOptions({"慢", "中", "快"});
    d->onValueChanged.Add([this](int v) { chosen.push_back(v); });
    // Lets the new objects settle before a test taps them.
    Frames(1);
    return d;
  }
  Object* List() const { return root->Find("DropdownList"); }
  // Null while no list is open. The path fits a list short enough for the screen; a scrolling one
  // keeps its options under Content.
  Object* Option(int i) const {
    Object* list = List();
    return list ? list->Find("Options/Option" + std::to_string(i)) : nullptr;
  }
  std::vector<int> chosen;
};

TEST_F(DropdownTest, TheCaptionShowsTheChosenOption) {
  Dropdown* d = Make({100, 500, 300, 88});
  EXPECT_EQ(d->caption->text(), "慢");
  d->SetValueWithoutNotify(2);
  EXPECT_EQ(d->caption->text(), "快");
  // With three options, both -1 and 7 name none: the caption goes blank instead of keeping the old
  // text.
  d->SetValueWithoutNotify(-1);
  EXPECT_EQ(d->caption->text(), "");
  d->SetValueWithoutNotify(7);
  EXPECT_EQ(d->caption->text(), "");
  EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTest, ATapOpensAColumnOfOptionsBelowTheCaption) {
  Dropdown* d = Make({100, 500, 300, 88});
  d->SetValueWithoutNotify(1);
  Tap({200, 540});
  ASSERT_TRUE(d->IsOpen());
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->WorldRect(), root->WorldRect());  // the cover takes taps anywhere on the screen
  for (int i = 0; i < 3; ++i) {
    Object* o = Option(i);
    ASSERT_NE(o, nullptr) << i;
    const Rect r = o->WorldRect();
    // Options hang down from the caption's lower edge: the first at 500 - 88 = 412, the last at
    // 500 - 264 = 236.
    EXPECT_EQ(r, (Rect{100, 500 - 88 * float(i + 1), 300, 88})) << i;
    EXPECT_EQ(o->GetComponent<Image>()->color, Theme::Get(i == 1 ? "chosen" : "button")) << i;
    EXPECT_EQ(o->GetComponent<Image>()->edge, Theme::Get("button_edge"));
    const Text* label = o->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), d->options[size_t(i)]);
    EXPECT_FLOAT_EQ(label->font_size, 32);
  }
}

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
  Dropdown* d = Make({100, 500, 300, 88});
  Tap({200, 540});
  Tap(Option(2)->WorldRect().Center());
  EXPECT_FALSE(d->IsOpen());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(d->caption->text(), "快");
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  // IsOpen is false straight after the tap; the list's objects are looked for after a further
  // frame.
  Frames(1);
  EXPECT_EQ(List(), nullptr);
}

TEST_F(DropdownTest, ChoosingTheSameOptionAgainRaisesNothing) {
  Dropdown* d = Make({100, 500, 300, 88});
  Tap({200, 540});
  // Option 0 is already the value, so the list closes with no change to tell.
  Tap(Option(0)->WorldRect().Center());
  EXPECT_FALSE(d->IsOpen());
  EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTest, ATapOutsideClosesWithoutChoosing) {
  Dropdown* d = Make({100, 500, 300, 88});
  Tap({200, 540});
  ASSERT_TRUE(d->IsOpen());
  // Far from both caption and options, so the tap lands on the cover.
  Tap({1500, 900});
  EXPECT_FALSE(d->IsOpen());
  EXPECT_EQ(d->value(), 0);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTest, NearTheBottomTheListOpensUpwards) {
  // Three options need 264 but only 100 lies below the caption. The list therefore stands on the
  // caption's top, 100 + 88 = 188, with the first option still uppermost.
  Dropdown* d = Make({100, 100, 300, 88});
  Tap({200, 140});
  ASSERT_TRUE(d->IsOpen());
  EXPECT_EQ(Option(0)->WorldRect(), (Rect{100, 188 + 88 * 2, 300, 88}));
  EXPECT_EQ(Option(2)->WorldRect(), (Rect{100, 188, 300, 88}));
}

TEST_F(DropdownTest, ASmallCaptionStillGetsOptionsAFingerCanHit) {
  // At 60 x 40 the caption is too small to lend its size to the options, which must be at least 88
  // each way.
  Dropdown* d = Make({1800, 600, 60, 40});
  Tap({1830, 620});
  ASSERT_TRUE(d->IsOpen());
  const Rect r = Option(0)->WorldRect();
  EXPECT_GE(r.w, 88);
  EXPECT_GE(r.h, 88);
  EXPECT_LE(r.Right(), 1920);  // kept on the screen
}

TEST_F(DropdownTest, AListTallerThanTheScreenScrollsFromTheChosenOption) {
  Dropdown* d = Make({100, 500, 300, 88});
  // Twenty options of 88 come to 1760, more than the 1080 of the screen, so the column takes the
  // full height and scrolls.
  std::vector<std::string> many;
  for (int i = 0; i < 20; ++i) many.push_back("第" + std::to_string(i + 1) + "项");
  d->SetOptions(many);
  d->SetValueWithoutNotify(17);
  Tap({200, 540});
  ASSERT_TRUE(d->IsOpen());
  const Rect screen = root->WorldRect();
  Object* column = List()->Find("Options");
  EXPECT_EQ(column->WorldRect().y, screen.y);
  EXPECT_EQ(column->WorldRect().h, screen.h);
  // This local hides the fixture's list of the same name, hence this->chosen at the end.
  Object* chosen = column->Find("Content/Option17");
  ASSERT_NE(chosen, nullptr);
  const Rect r = chosen->WorldRect();
  EXPECT_GE(r.y, screen.y);
  EXPECT_LE(r.Top(), screen.Top());
  // A drag scrolls the list and chooses nothing; a tap then chooses what is under it (the chosen option sat
  // at the bottom, the drag moved it 200 down: the fourteenth now shows).
  Down({250, 300});
  Move({250, 200});
  Move({250, 100});
  Up({250, 100});
  Frames(1);
  EXPECT_TRUE(d->IsOpen());
  // The finger went from 300 to 100, and the content follows it one to one.
  EXPECT_FLOAT_EQ(chosen->WorldRect().y, r.y - 200);
  Tap(column->Find("Content/Option14")->WorldRect().Center());
  EXPECT_EQ(this->chosen, (std::vector<int>{14}));
}

TEST_F(DropdownTest, NewOptionsOrDestroyingTheDropdownCloseTheList) {
  Dropdown* d = Make({100, 500, 300, 88});
  Tap({200, 540});
  // The open list shows the old options, so replacing them has to close it.
  d->SetOptions({"甲", "乙"});
  EXPECT_FALSE(d->IsOpen());
  EXPECT_EQ(d->caption->text(), "甲");
  Tap({200, 540});
  ASSERT_TRUE(d->IsOpen());
  // The list covers the screen rather than sitting inside the dropdown's rectangle, yet it must go
  // with its owner. d must not be used after this.
  Engine::Destroy(&d->object());
  Frames(1);
  EXPECT_EQ(List(), nullptr);
}

}  // namespace
}  // namespace xh

/*
 * Checks containers, the scroll view, the slider, button tints and taps on a running screen. The
 * earlier tests build objects by hand or from XML and call the components directly, with no frame
 * loop to arrange them. The LiveScreen tests run an engine over a fake backend: input is injected,
 * then a frame is run to deliver it. Rectangles in the layout have y pointing up, while injected
 * pointer positions count y down from the top.
 */
#include <gtest/gtest.h>

#include "geometry_print.h"
#include "platform/fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"

namespace xh {
namespace {

/// A root object over the whole 1920 x 1080 layout.
struct Root : Object {
  // Between spread anchors, size is what is added to the span, so zero means exactly as large as
  // the parent.
  Root() : Object("root") {
    Placement p;
    p.anchor_min = {0, 0};
    p.anchor_max = {1, 1};
    p.size = {0, 0};
    SetPlacement(p);
  }
};

/// An object placed by its lower-left corner in its parent's lower-left corner.
Object* Box(Object& parent, std::string name, Rect r) {
  Object* o = parent.AddChild(std::move(name));
  Placement p;
  // With both anchors and the pivot at one point, size is the real size and r is relative to the
  // parent.
  p.anchor_min = p.anchor_max = p.pivot = {0, 0};
  p.position = {r.x, r.y};
  p.size = {r.w, r.h};
  o->SetPlacement(p);
  return o;
}

TEST(Container, PlacesShownChildrenInOrderFromTheTopLeft) {
  struct Case {
    const char* what;
    Container::Kind kind;
    float gap, padding;
    // cross places children across the flow: -1 at the start, 0 in the centre, 1 at the end.
    // columns matters to the grid cases.
    int cross, columns;
    Vec2 cell;
    bool fit;
    Rect a, b, c;  // where the three shown children land, in the container's 400 x 300 rectangle
    float height;  // the container's height afterwards
  };
  using K = Container::Kind;
  // First case: the top inside the padding is 300 - 5 = 295, so a lands at 295 - 50 = 245, b at
  // 245 - 10 - 40 = 195 and c at 195 - 10 - 60 = 125. Fitting gives 5 + 50 + 10 + 40 + 10 + 60 + 5
  // = 180. In the plain grid the second column starts at 100 + 10 = 110, and c lands at 300 - 50 -
  // 10 - 60 = 180. With a cell size given, children take that size instead of their own.
  const Case cases[] = {
      {"column, start",
       K::Column,
       10,
       5,
       -1,
       1,
       {},
       false,
       {5, 245, 100, 50},
       {5, 195, 200, 40},
       {5, 125, 50, 60},
       300},
      {"column, centred across",
       K::Column,
       10,
       5,
       0,
       1,
       {},
       false,
       {150, 245, 100, 50},
       {100, 195, 200, 40},
       {175, 125, 50, 60},
       300},
      {"column that fits", K::Column, 10, 5, -1, 1, {}, true, {5, 125, 100, 50}, {5, 75, 200, 40}, {5, 5, 50, 60}, 180},
      {"row, end", K::Row, 10, 5, 1, 1, {}, false, {5, 5, 100, 50}, {115, 5, 200, 40}, {325, 5, 50, 60}, 300},
      {"grid", K::Grid, 10, 0, -1, 2, {}, false, {0, 250, 100, 50}, {110, 260, 200, 40}, {0, 180, 50, 60}, 300},
      {"grid of cells",
       K::Grid,
       0,
       0,
       0,
       3,
       {80, 80},
       false,
       {0, 220, 80, 80},
       {80, 220, 80, 80},
       {160, 220, 80, 80},
       300},
  };
  for (const Case& k : cases) {
    Root root;
    Object* box = Box(root, "box", {0, 0, 400, 300});
    // The odd start at 7, 7 shows that the container overrides a child's earlier position.
    Object* a = Box(*box, "a", {7, 7, 100, 50});
    // Sits between a and b, so a hidden child that took up room or a gap would shift b and c.
    Box(*box, "hidden", {0, 0, 30, 30})->SetShown(false);
    Object* b = Box(*box, "b", {0, 0, 200, 40});
    Object* c = Box(*box, "c", {0, 0, 50, 60});
    auto* layout = box->AddComponent<Container>();
    layout->kind = k.kind;
    layout->gap = k.gap;
    layout->padding = k.padding;
    layout->cross = k.cross;
    layout->columns = k.columns;
    layout->cell = k.cell;
    layout->fit = k.fit;
    layout->Arrange();
    EXPECT_EQ(box->WorldRect().h, k.height) << k.what;
    EXPECT_EQ(a->WorldRect(), k.a) << k.what;
    EXPECT_EQ(b->WorldRect(), k.b) << k.what;
    EXPECT_EQ(c->WorldRect(), k.c) << k.what;
    // A container that fits has changed its own height by now, so the second pass starts from 180
    // rather than 300.
    const Rect before = c->WorldRect();
    layout->Arrange();
    EXPECT_EQ(c->WorldRect(), before) << k.what << ": arranging again changes nothing";
  }
}

TEST(Container, KeepsAChildStretchedAcrossAColumn) {
  Root root;
  Object* box = Box(root, "box", {0, 0, 400, 300});
  Object* wide = box->AddChild("wide");
  Placement p;
  p.anchor_min = {0, 0.5f};
  p.anchor_max = {1, 0.5f};
  // Anchored from side to side, the child is 400 - 20 = 380 wide with 10 free at each side. The
  // column has to set its y alone: 300 - 50 = 250.
  p.size = {-20, 50};
  wide->SetPlacement(p);
  box->AddComponent<Container>()->Arrange();
  EXPECT_EQ(wide->WorldRect(), (Rect{10, 250, 380, 50}));
}

// Rows are 100 high in a view of 300, so ten rows leave 700 to scroll. The view names its bar
// before the bar appears in the text.
std::string ListXml(int rows) {
  std::string xml = R"(<screen>
  <scroll name="View" anchor="bottom-left" w="400" h="300" scrollbar="Bar">)";
  for (int i = 0; i < rows; ++i) xml += "<object name=\"I" + std::to_string(i) + "\" w=\"400\" h=\"100\"/>";
  return xml + R"(</scroll>
  <scrollbar name="Bar" anchor="bottom-left" x="400" w="88" h="300"/>
</screen>)";
}

TEST(ScrollView, KeepsItsContentInViewAndScrollsTheLeastToShowATarget) {
  auto root = Layouts::BuildText(ListXml(10), "layouts/T.xml");
  Object* view = root->Find("View");
  auto* sv = view->GetComponent<ScrollView>();
  ASSERT_TRUE(sv && sv->content && sv->scroll_bar);
  Object& content = *sv->content;
  sv->Arrange();
  EXPECT_EQ(content.WorldRect(), (Rect{0, -700, 400, 1000})) << "its top at the view's top";
  // 1 is the top and 0 the bottom. The bar's size is the part in view, 300 / 1000 = 0.3.
  EXPECT_EQ(sv->normalizedPosition(), (Vec2{0, 1}));
  EXPECT_FLOAT_EQ(sv->scroll_bar->size(), 0.3f);

  PointerEvent e;
  e.delta = {30, 5000};
  sv->OnDrag(e);
  EXPECT_EQ(content.WorldRect(), (Rect{0, 0, 400, 1000})) << "dragged up no further than its bottom, and not sideways";
  EXPECT_EQ(sv->normalizedPosition().y, 0);
  EXPECT_EQ(sv->scroll_bar->value(), 0) << "the bar follows";

  // The content's bottom goes from 0 to -100 by the drag, and the wheel step takes it 120 further
  // down.
  e.delta = {0, -100};
  sv->OnDrag(e);
  e = {};
  e.wheel = 1;
  sv->OnScroll(e);
  EXPECT_EQ(content.WorldRect().y, -220) << "a wheel step up shows what is above";

  sv->ScrollIntoView(*content.Find("I0"));
  EXPECT_EQ(content.WorldRect().Top(), 300);
  // With the content's top at 300, row 5 spans -300 to -200, so the content has to rise by 300.
  // Row 4 then lies at 100 to 200, already in view.
  sv->ScrollIntoView(*content.Find("I5"));
  EXPECT_EQ(content.Find("I5")->WorldRect().y, 0) << "just far enough to show it at the bottom";
  sv->ScrollIntoView(*content.Find("I4"));
  EXPECT_EQ(content.Find("I5")->WorldRect().y, 0) << "a row in view does not move";

  sv->scroll_bar->SetValue(1);
  EXPECT_EQ(content.WorldRect().Top(), 300) << "the bar moves the content";

  // Two rows are left, 200 high, so a top at 300 means a bottom at 100.
  for (int i = 2; i < 10; ++i) content.Find("I" + std::to_string(i))->SetShown(false);
  sv->Arrange();
  e = {};
  e.delta = {0, 200};
  sv->OnDrag(e);
  EXPECT_EQ(content.WorldRect(), (Rect{0, 100, 400, 200})) << "shorter than the view: its top stays at the top";
}

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
  Root root;
  Object* o = Box(root, "slider", {0, 0, 200, 88});
  Object* fill = Box(*o, "fill", {0, 0, 200, 20});
  Object* handle = Box(*o, "handle", {0, 0, 40, 88});
  // With its pivot in the middle, the handle's position is its centre rather than its left edge.
  handle->placement().pivot.x = 0.5f;
  auto* s = o->AddComponent<Slider>();
  s->fill_image = fill->AddComponent<Image>();
  s->handle = handle;
  s->max = 10;
  s->whole_numbers = true;
  std::vector<float> told;
  s->onValueChanged.Add([&](float v) { told.push_back(v); });

  // 3.4 rounds to 3 and is told; 3.2 rounds to 3 as well and is not. 99 is held to 10, and 5 is
  // set silently. A quarter of the range is 2.5, which rounds to 3.
  s->SetValue(3.4f);
  s->SetValue(3.2f);
  s->SetValue(99);
  s->SetValueWithoutNotify(5);
  s->SetNormalizedValue(0.25f);
  EXPECT_EQ(told, (std::vector<float>{3, 10, 3}));
  s->Arrange();
  EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fill, 0.3f);
  EXPECT_FLOAT_EQ(handle->WorldRect().Center().x, 60) << "the knob's centre at 30% of the track";

  PointerEvent e;
  // 160 of 200 is 0.8 of the track, so the value becomes 8, and this press is the fourth change
  // told.
  e.position = {160, 40};
  s->OnPointerDown(e);
  EXPECT_EQ(s->value(), 8);
  s->SetInteractable(false);
  e.position = {0, 40};
  s->OnPointerDown(e);
  s->OnDrag(e);
  EXPECT_EQ(s->value(), 8) << "a disabled slider ignores the pointer";
  EXPECT_EQ(told.size(), 4u);
}

TEST(Selectable, TintsTheTargetWithoutPilingUpTints) {
  Root root;
  Object* o = Box(root, "button", {0, 0, 200, 88});
  auto* img = o->AddComponent<Image>();
  img->color = Color::Hex(0x806040);
  auto* b = o->AddComponent<Button>();
  PointerEvent e;
  // Repeated because a tint taken from an already tinted colour would show from the second press
  // on.
  for (int i = 0; i < 3; ++i) {
    b->OnPointerDown(e);
    EXPECT_EQ(img->color, Color::Hex(0x806040) * b->pressed);
    b->OnPointerUp(e);
  }
  EXPECT_EQ(img->color, Color::Hex(0x806040));
  img->SetColor(Color::Hex(0x204060));
  b->SetInteractable(false);
  EXPECT_EQ(img->color, Color::Hex(0x204060) * b->disabled) << "a colour set since is the new base";
  b->SetInteractable(true);
  EXPECT_EQ(img->color, Color::Hex(0x204060));
}

class LiveScreen : public ::testing::Test {
 protected:
  LiveScreen() {
    // Set before the engine exists, so that its time comes from now, which moves in Frames and
    // nowhere else.
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view) {
      std::string xml = R"(<screen><scroll name="View" anchor="bottom-left" w="400" h="300">)";
      for (int i = 0; i < 10; ++i) xml += "<button name=\"B" + std::to_string(i) + "\" w=\"400\" h=\"100\"/>";
      xml += R"(</scroll><button name="Under" anchor="right" x="-100" w="300" h="100"/>)";
      xml += R"(<panel name="Dialog" modal="true" shown="false" w="600" h="400"/>)";
      return Layouts::BuildText(xml + "</screen>", "layouts/screens/List.xml");
    });
    engine->LoadScreenNow("List");
    Frames(1);
  }
  ~LiveScreen() override {
    // The engine goes while its clock still works. The clock is then removed because it reads now
    // through this fixture.
    engine.reset();
    Time::SetClock(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  void Pointer(InputEvent::Type type, Vec2 layout) {
    // Turns y over: a layout height of 250 is injected as 1080 - 250 = 830.
    engine->Inject(InputEvent::Of(type, {layout.x, 1080 - layout.y}));
    Frames(1);
  }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
};

TEST_F(LiveScreen, AButtonInAScrollViewClicksOnATapButNotWhenDragged) {
  Object* b0 = engine->Find("B0");
  ASSERT_NE(b0, nullptr);
  EXPECT_TRUE(engine->Resting()) << "a built screen left alone asks for no frames";
  auto* button = b0->GetComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Object& content = *engine->Find("View")->GetComponent<ScrollView>()->content;
  const float top = content.WorldRect().Top();

  // The first row spans 200 to 300 at the top of the view, so 250 is its middle.
  Pointer(InputEvent::Type::PointerDown, {200, 250});
  EXPECT_TRUE(button->IsPressed());
  Pointer(InputEvent::Type::PointerUp, {200, 250});
  EXPECT_EQ(clicks, 1);

  Pointer(InputEvent::Type::PointerDown, {200, 250});
  // Two steps of 30 carry the press 60 up, enough to count as a drag.
  Pointer(InputEvent::Type::PointerMove, {200, 280});
  Pointer(InputEvent::Type::PointerMove, {200, 310});
  EXPECT_FALSE(button->IsPressed()) << "a press that became a drag lets go of the button";
  Pointer(InputEvent::Type::PointerUp, {200, 310});
  EXPECT_EQ(clicks, 1) << "a drag is no tap";
  EXPECT_GT(content.WorldRect().Top(), top) << "the drag scrolled the list";
  EXPECT_EQ(Engine::ErrorCount(), 0) << Engine::LastError();
}

TEST_F(LiveScreen, ACoveredButtonTakesNoTap) {
  auto* under = engine->Find("Under")->GetComponent<Button>();
  int clicks = 0;
  under->onClick.Add([&] { ++clicks; });
  const Vec2 at = under->object().WorldRect().Center();
  // This tap proves that the point hits the button, so a later miss must come from the dialog.
  Pointer(InputEvent::Type::PointerDown, at);
  Pointer(InputEvent::Type::PointerUp, at);
  ASSERT_EQ(clicks, 1);
  engine->Find("Dialog", true)->SetShown(true);  // its backdrop covers the whole screen
  Pointer(InputEvent::Type::PointerDown, at);
  Pointer(InputEvent::Type::PointerUp, at);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(under->IsPressed());
}

}  // namespace
}  // namespace xh

/*
 * Drives an Engine over a fake backend and a hand-moved clock to check screens, taps, routines,
 * errors, overlaps, placement and rest. Tests put a function that fills a screen's root into
 * builders, load the screen by name, then call Frames or Tap, which advance the clock and run the
 * engine. The component types at the top count or record the callbacks they get. The last two
 * tests use Event and AnimationCurve without an engine.
 */
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include "platform/fake_backend.h"
#include "platform/scene/animation.h"
#include "platform/scene/event.h"
#include "platform/scene/time.h"

namespace xh {
namespace {

/// Records its callbacks into a shared journal.
struct Probe : Component {
  explicit Probe(std::vector<std::string>* journal, std::string name) : journal(journal), name(std::move(name)) {}
  void Awake() override { journal->push_back("awake " + name); }
  void Start() override { journal->push_back("start " + name); }
  void Update() override {
    // Counted before the hook runs, so an update whose hook throws is still counted.
    ++updates;
    if (on_update) on_update(*this);
  }
  std::vector<std::string>* journal;
  std::string name;
  int updates = 0;
  std::function<void(Probe&)> on_update;
};

/// A rectangle that takes taps.
struct Tappable : Component, PointerClickHandler {
  bool HitTest(Vec2 p) const override { return object().WorldRect().Contains(p); }
  void OnPointerClick(PointerEvent&) override {
    ++taps;
    if (on_tap) on_tap(*this);
  }
  int taps = 0;
  std::function<void(Tappable&)> on_tap;
};

struct Draggable : Component, DragHandler {
  void OnDrag(PointerEvent& e) override { moved = moved + e.delta; }
  Vec2 moved;
};

struct Counter : Component {
  // Marks the moment the object is really freed, which comes later than Engine::Destroy.
  ~Counter() override { ++*freed; }
  int* freed;
  explicit Counter(int* f) : freed(f) {}
};

struct Outline : Collider {
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
  int enters = 0, exits = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    // The clock is replaced before the engine is built, so engine time moves only when Frames
    // advances now.
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([this](std::string_view name) {
      auto root = std::make_unique<Object>(std::string(name));
      if (auto it = builders.find(std::string(name)); it != builders.end()) it->second(*root);
      return root;
    });
  }
  ~EngineTest() override {
    // The engine goes first, while the journal and other members its components point to still
    // exist; the clock is then dropped because it captures this fixture.
    engine.reset();
    Time::SetClock(nullptr);
  }
  /// Runs frames of 1/60 s of real time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  void Tap(Vec2 layout) {
    // Layout y runs up and pixel y runs down, so layout {50, 50} is pixel {50, 1030} on a screen
    // 1080 high. Both events are handled in the one frame.
    const Vec2 px{layout.x, 1080 - layout.y};
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, px));
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, px));
    Frames(1);
  }
  // Anchors and pivot at the lower left let r be read as layout coordinates for a child of the
  // root.
  static Object* Box(Object& parent, std::string name, Rect r) {
    Object* o = parent.AddChild(std::move(name));
    Placement p;
    p.anchor_min = p.anchor_max = {0, 0};
    p.pivot = {0, 0};
    p.position = {r.x, r.y};
    p.size = {r.w, r.h};
    o->SetPlacement(p);
    return o;
  }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  std::map<std::string, std::function<void(Object&)>> builders;
  std::vector<std::string> journal;
};

TEST_F(EngineTest, AScreenIsCreatedThenStartedInLayoutOrderHiddenPartsIncluded) {
  builders["A"] = [this](Object& root) {
    Object* a = root.AddChild("a");
    a->Attach(std::make_unique<Probe>(&journal, "a"), false);
    Object* hidden = a->AddChild("hidden");
    hidden->SetShown(false);
    hidden->Attach(std::make_unique<Probe>(&journal, "hidden"), false);
    root.AddChild("b")->Attach(std::make_unique<Probe>(&journal, "b"), false);
  };
  engine->LoadScreen("A");
  EXPECT_TRUE(journal.empty()) << "a load waits for the end of the frame";
  Frames(1);
  // The whole screen is awake before any part starts, and a parent comes before its children. The
  // hidden part gets both calls but no Update.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"awake a", "awake hidden", "awake b", "start a", "start hidden", "start b"}));
  auto* hidden = engine->Find("hidden", true)->GetComponent<Probe>();
  Frames(3);
  EXPECT_EQ(hidden->updates, 0) << "per-frame callbacks run only while shown";
}

TEST_F(EngineTest, AHandlerMayDestroyItsOwnObject) {
  int freed = 0;
  builders["A"] = [&](Object& root) {
    Object* button = Box(root, "button", {0, 0, 200, 100});
    button->Attach(std::make_unique<Counter>(&freed), false);
    button->Attach(std::make_unique<Tappable>(), false);
  };
  engine->LoadScreenNow("A");
  Object* button = engine->Find("button");
  Handle<Object> handle(button);
  button->GetComponent<Tappable>()->on_tap = [&](Tappable& t) {
    // The running lambda is stored in the component being destroyed, so freeing the object here
    // would pull it away in the middle of the call; the memory waits for the end of the frame.
    Engine::Destroy(&t.object());
    EXPECT_FALSE(handle) << "a destroyed object reads as null at once";
    EXPECT_EQ(t.taps, 1) << "and the handler can still finish";
  };
  Tap({50, 50});
  EXPECT_FALSE(handle);
  EXPECT_EQ(freed, 1) << "freed at the end of the frame";
  EXPECT_EQ(Engine::ErrorCount(), 0);
  EXPECT_THROW(*handle, NullHandleError);
}

TEST_F(EngineTest, ARoutineDiesWithItsScreen) {
  bool resumed = false;
  builders["A"] = [&](Object& root) { root.AddChild("owner")->Attach(std::make_unique<Probe>(&journal, "o"), false); };
  engine->LoadScreenNow("A");
  auto* owner = engine->Find("owner")->GetComponent<Probe>();
  // The pointer is a parameter because parameters are copied into the routine's own frame. A
  // capture would live in the temporary lambda, gone after this statement while the routine still
  // waits.
  owner->StartRoutine([](bool* resumed) -> Routine {
    co_await Seconds(1);
    *resumed = true;
  }(&resumed));
  engine->LoadScreen("B");
  Frames(120);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Engine::ErrorCount(), 0);
}

TEST_F(EngineTest, RoutinesRunAtOnceThenWaitForFramesTimeAndChildren) {
  builders["A"] = [&](Object& root) { root.AddChild("owner")->Attach(std::make_unique<Probe>(&journal, "o"), false); };
  engine->LoadScreenNow("A");
  auto* owner = engine->Find("owner")->GetComponent<Probe>();
  std::vector<std::string> steps;
  auto child = [](std::vector<std::string>* s) -> Routine {
    s->push_back("child");
    co_await Seconds(0.5);
    s->push_back("child done");
  };
  owner->StartRoutine([](std::vector<std::string>* s, auto child) -> Routine {
    s->push_back("begin");
    co_await NextFrame();
    s->push_back("frame");
    co_await child(s);
    s->push_back("after child");
  }(&steps, child));
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  Frames(1);
  // One frame ends the wait and also runs the child up to its own first wait.
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame", "child"}));
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(steps.size(), 3u) << "scaled waits stand still at time scale 0";
  Time::SetTimeScale(1);
  // 31 frames are 0.517 seconds, just over the 0.5 the child waits, and the parent resumes within
  // the same span. The second of real time spent at scale 0 did not count.
  Frames(31);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame", "child", "child done", "after child"}));
  EXPECT_EQ(owner->RoutineCount(), 0u);
}

TEST_F(EngineTest, AnErrorEndsOnlyItsHandler) {
  builders["A"] = [&](Object& root) {
    root.AddChild("bad")->Attach(std::make_unique<Probe>(&journal, "bad"), false);
    root.AddChild("good")->Attach(std::make_unique<Probe>(&journal, "good"), false);
  };
  engine->LoadScreenNow("A");
  auto* bad = engine->Find("bad")->GetComponent<Probe>();
  auto* good = engine->Find("good")->GetComponent<Probe>();
  bad->on_update = [](Probe&) { throw std::runtime_error("坏了"); };
  bool after = false;
  bad->StartRoutine([](bool* after) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("例程坏了");
    *after = true;
  }(&after));
  const int before = Engine::ErrorCount();
  // Frame 1 gives two errors, from the update and the routine, and frame 2 gives one more, as the
  // update still runs after a throw.
  Frames(2);
  EXPECT_EQ(good->updates, 2);
  EXPECT_EQ(bad->updates, 2);
  EXPECT_EQ(Engine::ErrorCount() - before, 3) << "two updates and the routine";
  EXPECT_FALSE(after);
  EXPECT_EQ(bad->RoutineCount(), 0u);
}

TEST_F(EngineTest, ACoveredControlTakesNoTapAndADragIsNoTap) {
  builders["A"] = [&](Object& root) {
    Box(root, "under", {0, 0, 200, 200})->Attach(std::make_unique<Tappable>(), false);
    Box(root, "cover", {100, 0, 200, 200})->Attach(std::make_unique<Tappable>(), false);
  };
  engine->LoadScreenNow("A");
  auto* under = engine->Find("under")->GetComponent<Tappable>();
  auto* cover = engine->Find("cover")->GetComponent<Tappable>();
  // Both boxes hold x = 150; cover was added later, so it lies on top. At x = 50 there is only
  // under.
  Tap({150, 100});
  EXPECT_EQ(cover->taps, 1);
  EXPECT_EQ(under->taps, 0);
  Tap({50, 100});
  EXPECT_EQ(under->taps, 1);
  engine->Find("cover")->SetShown(false);
  Tap({150, 100});
  EXPECT_EQ(under->taps, 2) << "a hidden control covers nothing";

  auto* drag = engine->Find("under")->AddComponent<Draggable>();
  // These are pixels: y = 1000 is layout y 80, inside under. The pointer goes 40 to the right
  // before it lifts, so the release ends a drag and makes no tap.
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {20, 1000}));
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerMove, {60, 1000}));
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {60, 1000}));
  Frames(1);
  EXPECT_EQ(under->taps, 2);
  EXPECT_EQ(drag->moved, (Vec2{40, 0}));
}

TEST_F(EngineTest, OverlapsBeginAndEndAlsoWhenAnOutlineIsDestroyed) {
  builders["A"] = [&](Object& root) {
    Box(root, "cell", {0, 0, 100, 100})->Attach(std::make_unique<Outline>(), false);
    Box(root, "shape", {500, 0, 100, 100})->Attach(std::make_unique<Outline>(), false);
  };
  engine->LoadScreenNow("A");
  auto* cell = engine->Find("cell")->GetComponent<Outline>();
  Object* shape = engine->Find("shape");
  Frames(2);
  EXPECT_EQ(cell->enters, 0);
  shape->SetLocalPosition({50, 0});
  engine->UpdateOverlaps();
  EXPECT_EQ(cell->enters, 1);
  shape->SetLocalPosition({100, 0});  // edges touching is no overlap
  engine->UpdateOverlaps();
  EXPECT_EQ(cell->exits, 1);
  shape->SetLocalPosition({20, 20});
  engine->UpdateOverlaps();
  // Destroying the shape ends the overlap at once, with no further UpdateOverlaps, which gives the
  // second exit.
  Engine::Destroy(shape);
  EXPECT_EQ(cell->enters, 2);
  EXPECT_EQ(cell->exits, 2);
}

TEST_F(EngineTest, PlacementFollowsAnchorsPivotAndScale) {
  builders["A"] = [](Object& root) {
    Object* panel = root.AddChild("panel");
    Placement p;  // centred, 400 x 200
    p.size = {400, 200};
    p.scale = {2, 2};
    panel->SetPlacement(p);
    Object* corner = panel->AddChild("corner");
    Placement c;
    c.anchor_min = c.anchor_max = {1, 1};
    c.pivot = {1, 1};
    c.size = {50, 50};
    corner->SetPlacement(c);
  };
  engine->LoadScreenNow("A");
  Object* panel = engine->Find("panel");
  Object* corner = engine->Find("corner");
  // The scaled panel is 800 x 400 in the middle of 1920 x 1080, so x is 960 - 400 and y is 540 -
  // 200. Its upper right corner is {1360, 740}, and the corner box inherits the scale, so it is
  // 100 x 100 and starts at {1260, 640}.
  EXPECT_EQ(panel->WorldRect(), (Rect{560, 340, 800, 400}));
  EXPECT_EQ(corner->WorldRect(), (Rect{1260, 640, 100, 100}));
  corner->SetWorldPosition({1000, 500});
  EXPECT_EQ(corner->WorldPosition(), (Vec2{1000, 500}));
  backend.size = {2400, 1080};
  engine->Inject(InputEvent::Of(InputEvent::Type::Resized));
  Frames(1);
  EXPECT_EQ(engine->ScreenSize(), (Vec2{2400, 1080})) << "a wide window widens the layout";
  EXPECT_EQ(panel->WorldRect().Center(), (Vec2{1200, 540}));
}

TEST_F(EngineTest, TheGameRestsWhenNothingIsDue) {
  builders["A"] = [&](Object& root) { root.AddChild("owner")->Attach(std::make_unique<Probe>(&journal, "o"), false); };
  engine->LoadScreenNow("A");
  Frames(1);
  // A component with an Update does not by itself keep the engine busy; a negative NextWake means
  // that nothing is timed.
  EXPECT_TRUE(engine->Resting());
  EXPECT_LT(engine->NextWake(), 0);
  auto* owner = engine->Find("owner")->GetComponent<Probe>();
  owner->StartRoutine([]() -> Routine { co_await Seconds(2); }());
  EXPECT_TRUE(engine->Resting());
  // The wait is counted from now and is not a clock reading, which would be 2 + 1/60 here.
  EXPECT_NEAR(engine->NextWake(), 2, 1e-6);
  owner->StartRoutine([]() -> Routine { co_await NextFrame(); }());
  EXPECT_FALSE(engine->Resting());
}

TEST(Delegates, AHandlerRemovedWhileRaisedStillRunsThisTimeAndSetReplaces) {
  Event<int> e;
  std::vector<int> seen;
  int owner = 0;
  e.Add([&](int v) {
    seen.push_back(v);
    e.Remove(&owner);
  });
  e.Add([&](int v) { seen.push_back(v * 10); }, &owner);
  // The raise of 1 calls both handlers though the first removes the second on the way, giving 1
  // and 10; the raise of 2 finds one handler left. The address of owner serves as a key.
  e(1);
  e(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
  e.Set(&owner, [&](int v) { seen.push_back(-v); });
  // This takes the place of the handler with the same owner, so 3 gives -300 and no -3.
  e.Set(&owner, [&](int v) { seen.push_back(-v * 100); });
  e(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, 3, -300}));
}

TEST(Curves, TwoFlatKeysEaseAsASmoothstepAndHoldOutside) {
  const auto c = AnimationCurve::EaseInOut(0, 0, 2, 10);
  // At t = 0.5 a quarter of the span is gone, so the value is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of
  // the rise of 10.
  const struct { float t, v; } cases[] = {{-1, 0}, {0, 0}, {0.5f, 1.5625f}, {1, 5}, {2, 10}, {3, 10}};
  for (auto [t, v] : cases) EXPECT_NEAR(c.Evaluate(t), v, 1e-4) << "t=" << t;
}

}  // namespace
}  // namespace xh

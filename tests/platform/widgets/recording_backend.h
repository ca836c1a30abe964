// A test backend that keeps what was drawn, counts how much text was measured, and a fixture with one empty
// screen, a clock the test moves, and taps in layout units.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh::test {

// One flat record for all kinds of drawing. Fields that a kind has no use for stay empty, so kind
// must be looked at first: a Glyphs entry has an origin but no rect, and a Mesh has only vertices
// and indices.
struct DrawOp {
  enum Kind { Fill, Stroke, Picture, Mesh, Glyphs, PushClip, PopClip };
  Kind kind;
  Rect rect;
  // The tint for a Picture and the colour of the run for Glyphs.
  Color color;
  float width = 0;  // Stroke: the line width; Glyphs: the font size
  std::u32string text;
  Vec2 origin;
  std::string path;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// Appends one entry per call, so ops keeps the order of drawing, with clips between the things
// they enclose.
class RecordingCanvas : public Canvas {
 public:
  float Scale() const override { return 1; }
  // Here and below the values are matched to the fields of DrawOp by position, so a field added in
  // the middle of that struct shifts all that follow.
  void FillRect(const Rect& r, Color c) override { ops.push_back({DrawOp::Fill, r, c, 0, {}, {}, {}, {}, {}}); }
  void StrokeRect(const Rect& r, Color c, float w) override {
    ops.push_back({DrawOp::Stroke, r, c, w, {}, {}, {}, {}, {}});
  }
  void DrawPicture(const xh::Picture& p, const Rect& r, Color tint) override {
    ops.push_back({DrawOp::Picture, r, tint, 0, {}, {}, p.Path(), {}, {}});
  }
  // The spans only borrow the caller's memory, so the contents are copied. The picture is not
  // recorded.
  void DrawMesh(std::span<const Vertex> v, std::span<const int> i, const xh::Picture*) override {
    ops.push_back({DrawOp::Mesh, {}, {}, 0, {}, {}, {}, {v.begin(), v.end()}, {i.begin(), i.end()}});
  }
  void DrawGlyphs(const Font& font, const GlyphRun& run) override {
    ops.push_back({DrawOp::Glyphs, {}, run.color, font.Size(), std::u32string(run.text), run.origin, {}, {}, {}});
  }
  void PushClip(const Rect& r) override { ops.push_back({DrawOp::PushClip, r, {}, 0, {}, {}, {}, {}, {}}); }
  void PopClip() override { ops.push_back({DrawOp::PopClip, {}, {}, 0, {}, {}, {}, {}, {}}); }

  // Returns copies in drawing order; positions in the result count only the chosen kind and are
  // not positions in ops.
  std::vector<DrawOp> Of(DrawOp::Kind k) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
      if (op.kind == k) out.push_back(op);
    return out;
  }
  std::vector<DrawOp> ops;
};

/// Fixed advances as the fake font has, counting each character measured.
class CountingFont : public FakeFont {
 public:
  CountingFont(float size, int* counter) : FakeFont(size), counter_(counter) {}
  // The method is const, so the count is kept outside the font, behind a pointer that must stay
  // valid as long as the font is used.
  float Advance(char32_t c) const override {
    ++*counter_;
    return FakeFont::Advance(c);
  }

 private:
  int* counter_;
};

// Hands out counting fonts that all add to one counter, whatever their size.
class CountingAssets : public Assets {
 public:
  const Font& GetFont(float size) override {
    // Looking up a new size inserts an empty pointer, which is filled at once. Each size is made
    // only once, and the reference returned stays valid while the map grows.
    auto& f = fonts_[size];
    if (!f) f = std::make_unique<CountingFont>(size, &advances);
    return *f;
  }
  const xh::Picture& GetPicture(std::string_view path) override { return pictures_.GetPicture(path); }
  int advances = 0;

 private:
  std::map<float, std::unique_ptr<CountingFont>> fonts_;
  FakeAssets pictures_;
};

class RecordingBackend : public FakeBackend {
 public:
  // Cleared at the start of each drawing, so drawn holds only the latest one. The background
  // colour is ignored.
  Canvas& BeginDraw(Color) override {
    drawn.ops.clear();
    return drawn;
  }
  Assets& assets() override { return counting; }
  void SetTextInput(bool on, Rect pixels) override {
    text_input = on;
    // Switching off keeps the last rectangle, so input_rect alone does not tell whether input is
    // on.
    if (on) input_rect = pixels;
  }
  RecordingCanvas drawn;
  CountingAssets counting;
  Rect input_rect;
};

// Gives each test an engine on the recording backend with one empty screen. Time moves only
// through Frames, so tests that hold a press give the same result on any machine.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    // Set before the engine is made, so the engine never runs on another clock.
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view name) { return std::make_unique<Object>(std::string(name)); });
    engine->LoadScreenNow("test");
    root = &engine->TopScreen()->root();
  }
  ~WidgetTest() override {
    // The engine goes first, while the clock and the backend are still there for it. Then the
    // clock is taken away, because its function refers to this fixture.
    engine.reset();
    Time::SetClock(nullptr);
  }

  /// A child placed by its lower-left corner, in layout units.
  static Object* Place(Object& parent, std::string name, Rect r) {
    Object* o = parent.AddChild(std::move(name));
    Placement p;
    p.anchor_min = p.anchor_max = p.pivot = {0, 0};
    p.position = {r.x, r.y};
    p.size = {r.w, r.h};
    o->SetPlacement(p);
    return o;
  }
  // Time moves before each frame, so a frame already sees its new time: Frames(30, 0.02) makes 30
  // frames and 0.6 s.
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      now += seconds;
      engine->RunFrame();
    }
  }
  // Layout y counts up and window y counts down: (300, 150) becomes (300, 930). The formula is its
  // own inverse.
  static Vec2 Pixel(Vec2 layout) { return {layout.x, 1080 - layout.y}; }
  // Down, Move and Up only inject the event and run no frame; the test calls Frames itself to let
  // time pass between them.
  void Down(Vec2 at) { engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, Pixel(at))); }
  void Move(Vec2 at) { engine->Inject(InputEvent::Of(InputEvent::Type::PointerMove, Pixel(at))); }
  void Up(Vec2 at) { engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, Pixel(at))); }
  // Both events are injected before a single frame, with no time between them.
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
    Frames(1);
  }
  void Type(std::string utf8) {
    InputEvent e = InputEvent::Of(InputEvent::Type::TextInput);
    e.text = std::move(utf8);
    engine->Inject(e);
    Frames(1);
  }
  // The cursor counts characters within the composition: Compose("一二", 1) puts it between the two.
  void Compose(std::string utf8, int cursor) {
    InputEvent e = InputEvent::Of(InputEvent::Type::TextEditing);
    e.text = std::move(utf8);
    e.edit_cursor = cursor;
    engine->Inject(e);
    Frames(1);
  }
  void Key(std::string key, bool ctrl = false) {
    InputEvent e = InputEvent::Of(InputEvent::Type::Key);
    e.key = std::move(key);
    e.ctrl = ctrl;
    engine->Inject(e);
    Frames(1);
  }

  double now = 0;
  RecordingBackend backend;
  // Holds a reference to backend, so it is declared after it and, as members are destroyed in
  // reverse, would go before it.
  std::unique_ptr<Engine> engine;
  // Belongs to the screen, not to the fixture; it is not valid once the engine is gone.
  Object* root = nullptr;
};

}  // namespace xh::test

/*
 * Feeds hand-made SDL events to EventTranslator::Translate and compares the InputEvent that comes
 * back, or its absence, with the expected one. One group of helpers builds the SDL side, another
 * the expected side, and ExpectSame compares them field by field. All positions go through one
 * mapping that doubles window coordinates, so a translator that forgot to scale would fail. Single
 * events get a fresh translator each, while the touch steps share one, because which finger is
 * being followed is state kept between calls.
 */
#include "platform/sdl/sdl_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace xh::sdl {
namespace {

using T = InputEvent::Type;

// A window of 400 x 300 coordinates drawn at twice as many pixels, as on a high-density screen.
const PixelMapping kHiDpi{2, 2, {800, 600}};

// SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID in which. The cases that
// pass it expect nothing back, since finger events already report the same touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// The cast cuts 1.5 to 1 in the whole-step field, so the flipped case, which expects -1.5, passes
// only if the precise field is read.
SDL_Event Wheel(float y, Uint32 direction, int x = 0, int at_y = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = y;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.direction = direction;
  e.wheel.mouseX = x;
  e.wheel.mouseY = at_y;
  return e;
}

SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event Text(Uint32 type, const char* text, int start = 0) {
  SDL_Event e{};
  e.type = type;
  // Both kinds share the event union, so the member filled has to match the type. At most one byte
  // less than the buffer is copied, which leaves room for the terminator.
  if (type == SDL_TEXTINPUT) {
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  } else {
    std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
    e.edit.start = start;
  }
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as coordinates. The touch
// device is the same for all, so fingers differ only by id.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Fields not set keep their defaults, and ExpectSame compares them too, so a stray key or text on
// a pointer event fails.
InputEvent Expect(T type, Vec2 pixel = {}) {
  InputEvent ev;
  ev.type = type;
  ev.pixel = pixel;
  return ev;
}

InputEvent ExpectKey(const char* name, bool ctrl) {
  InputEvent ev = Expect(T::Key);
  ev.key = name;
  ev.ctrl = ctrl;
  return ev;
}

InputEvent ExpectText(T type, const char* text, int cursor = 0) {
  InputEvent ev = Expect(type);
  ev.text = text;
  ev.edit_cursor = cursor;
  return ev;
}

InputEvent ExpectWheel(float steps, Vec2 pixel) {
  InputEvent ev = Expect(T::Wheel, pixel);
  ev.wheel = steps;
  return ev;
}

void ExpectSame(const std::optional<InputEvent>& got, const std::optional<InputEvent>& want) {
  // Returns from this helper if only one side has an event, so the fields below are read only when
  // both do.
  ASSERT_EQ(got.has_value(), want.has_value());
  if (!got) return;
  EXPECT_EQ(got->type, want->type);
  EXPECT_EQ(got->pixel, want->pixel);
  EXPECT_EQ(got->wheel, want->wheel);
  EXPECT_EQ(got->text, want->text);
  EXPECT_EQ(got->edit_cursor, want->edit_cursor);
  EXPECT_EQ(got->key, want->key);
  EXPECT_EQ(got->ctrl, want->ctrl);
}

// An empty want means that the event must be ignored.
struct EventCase {
  const char* name;
  SDL_Event event;
  std::optional<InputEvent> want;
};

TEST(EventTranslator, MapsEachKindOfEvent) {
  // With the factor of 2, a press at (10, 20) is expected at (20, 40), and one at column 399 at
  // 798, still inside the 800 pixels.
  const std::vector<EventCase> cases = {
      {"left button down, in drawable pixels", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
       Expect(T::PointerDown, {20, 40})},
      {"left button up", MouseButton(SDL_MOUSEBUTTONUP, 399, 0), Expect(T::PointerUp, {798, 0})},
      {"right button is not the pointer", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), std::nullopt},
      {"mouse copy of a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       std::nullopt},
      {"motion", Motion(5, 6), Expect(T::PointerMove, {10, 12})},
      {"motion copied from a touch", Motion(5, 6, SDL_TOUCH_MOUSEID), std::nullopt},
      {"wheel up", Wheel(1, SDL_MOUSEWHEEL_NORMAL, 100, 50), ExpectWheel(1, {200, 100})},
      {"wheel with flipped direction", Wheel(1.5f, SDL_MOUSEWHEEL_FLIPPED), ExpectWheel(-1.5f, {})},
      {"sideways wheel only", Wheel(0, SDL_MOUSEWHEEL_NORMAL), std::nullopt},
      {"escape", Key(SDLK_ESCAPE), ExpectKey("Escape", false)},
      {"ctrl v", Key(SDLK_v, KMOD_LCTRL), ExpectKey("V", true)},
      {"command c", Key(SDLK_c, KMOD_RGUI), ExpectKey("C", true)},
      {"shift is not ctrl", Key(SDLK_a, KMOD_LSHIFT), ExpectKey("A", false)},
      {"keypad enter is return", Key(SDLK_KP_ENTER), ExpectKey("Return", false)},
      {"backspace", Key(SDLK_BACKSPACE), ExpectKey("Backspace", false)},
      {"unknown key", Key(SDLK_UNKNOWN), std::nullopt},
      {"committed text", Text(SDL_TEXTINPUT, "薪火"), ExpectText(T::TextInput, "薪火")},
      {"composition", Text(SDL_TEXTEDITING, "xin'huo", 3), ExpectText(T::TextEditing, "xin'huo", 3)},
      {"size changed", Window(SDL_WINDOWEVENT_SIZE_CHANGED), Expect(T::Resized, {800, 600})},
      {"resized is followed by size changed", Window(SDL_WINDOWEVENT_RESIZED), std::nullopt},
      {"exposed", Window(SDL_WINDOWEVENT_EXPOSED), Expect(T::Exposed)},
      {"restored", Window(SDL_WINDOWEVENT_RESTORED), Expect(T::Exposed)},
      {"moved", Window(SDL_WINDOWEVENT_MOVED), std::nullopt},
      {"quit", Plain(SDL_QUIT), Expect(T::Quit)},
      {"lost textures", Plain(SDL_RENDER_TARGETS_RESET), Expect(T::Exposed)},
      {"key up", Plain(SDL_KEYUP), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new translator for each case keeps the result independent of the order of the table.
    EventTranslator t;
    ExpectSame(t.Translate(c.event, kHiDpi), c.want);
  }
}

TEST(EventTranslator, TouchFollowsTheFirstFingerOnly) {
  struct Step {
    SDL_Event event;
    std::optional<InputEvent> want;
  };
  // Fractions are multiplied by the drawable size: (0.5, 0.25) of 800 x 600 is (400, 150). Finger
  // 8 is ignored while 7 is down; once 7 lifts, its own late motion is ignored too, and finger 9
  // can take over as the pointer.
  const std::vector<Step> steps = {
      {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Expect(T::PointerDown, {400, 150})},
      {Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), std::nullopt},
      {Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), std::nullopt},
      {Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), Expect(T::PointerMove, {600, 300})},
      {Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), std::nullopt},
      {Finger(SDL_FINGERUP, 7, 1, 1), Expect(T::PointerUp, {800, 600})},
      {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), std::nullopt},
      {Finger(SDL_FINGERDOWN, 9, 0, 0), Expect(T::PointerDown, {0, 0})},
  };
  // Shared by all the steps, as each result depends on the fingers seen before it.
  EventTranslator t;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    ExpectSame(t.Translate(steps[i].event, kHiDpi), steps[i].want);
  }
}

}  // namespace
}  // namespace xh::sdl

/*
 * Translates one SDL event at a time into an engine event, with positions in the renderer's
 * pixels. Mouse and touch both end up as the same pointer events; the only state kept from call to
 * call is which finger holds the pointer, so a finger's down, motion and up must reach the same
 * translator in order. Events with no engine counterpart come back as nullopt.
 */
#include "platform/sdl/sdl_events.h"

namespace xh::sdl {
namespace {

InputEvent Make(InputEvent::Type type) {
  InputEvent ev;
  ev.type = type;
  return ev;
}

InputEvent Pointer(InputEvent::Type type, Vec2 pixel) {
  InputEvent ev = Make(type);
  ev.pixel = pixel;
  return ev;
}

// SDL gives mouse positions in window coordinates; with 2 pixels per coordinate, x 300 becomes
// 600.
Vec2 FromWindow(const PixelMapping& m, float x, float y) { return {x * m.per_window_x, y * m.per_window_y}; }

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& e, const PixelMapping& m) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
      return Make(T::Quit);

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's copies of them as mouse events would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                     FromWindow(m, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return Pointer(T::PointerMove, FromWindow(m, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they scale by the drawable size:
      // 0.5 across 1280 pixels is 640.
      const Vec2 pixel{e.tfinger.x * m.drawable.x, e.tfinger.y * m.drawable.y};
      if (e.type == SDL_FINGERDOWN) {
        if (finger_) return std::nullopt;
        finger_ = e.tfinger.fingerId;
        touch_ = e.tfinger.touchId;
        return Pointer(T::PointerDown, pixel);
      }
      // A finger that went down while another held the pointer stays ignored even after that one
      // lifts, since only a new press claims the pointer.
      if (!finger_ || *finger_ != e.tfinger.fingerId || touch_ != e.tfinger.touchId) return std::nullopt;
      if (e.type == SDL_FINGERMOTION) return Pointer(T::PointerMove, pixel);
      finger_.reset();
      return Pointer(T::PointerUp, pixel);
    }

    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      float steps = e.wheel.preciseY;
      // Flipped means that SDL's sign is reversed, so negating gives the sign one meaning on every
      // setup.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps == 0) return std::nullopt;
      InputEvent ev =
          Pointer(T::Wheel, FromWindow(m, static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)));
      ev.wheel = steps;
      return ev;
    }

    case SDL_TEXTINPUT: {
      InputEvent ev = Make(T::TextInput);
      ev.text = e.text.text;
      return ev;
    }
    case SDL_TEXTEDITING: {
      InputEvent ev = Make(T::TextEditing);
      ev.text = e.edit.text;
      ev.edit_cursor = e.edit.start;
      return ev;
    }
    case SDL_TEXTEDITING_EXT: {
      InputEvent ev = Make(T::TextEditing);
      if (e.editExt.text) ev.text = e.editExt.text;
      ev.edit_cursor = e.editExt.start;
      return ev;
    }

    case SDL_KEYDOWN: {
      InputEvent ev = Make(T::Key);
      const SDL_Keycode sym = e.key.keysym.sym;
      // SDL's own name for this key differs from "Return"; here both enter keys become one.
      if (sym == SDLK_KP_ENTER) {
        ev.key = "Return";
      } else {
        ev.key = SDL_GetKeyName(sym);
      }
      if (ev.key.empty()) return std::nullopt;
      // The command key of a Mac keyboard does what Ctrl does elsewhere.
      ev.ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
      return ev;
    }

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:  // follows every RESIZED too, so that one is not taken
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          // Carries the output size in place of a pointer position, so the caller must pass a
          // mapping measured after the change.
          return Pointer(T::Resized, m.drawable);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          return Make(T::Exposed);
        default:
          return std::nullopt;
      }

    // The contents of render targets are lost here, so the picture needs drawing again, as after
    // an uncovering.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return Make(T::Exposed);

    default:
      return std::nullopt;
  }
}

}  // namespace xh::sdl

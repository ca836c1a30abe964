// Turns SDL's events into the engine's. Internal to the SDL layer.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "platform/scene/backend.h"

namespace xh::sdl {

/// How window coordinates relate to the renderer's pixels (they differ on high-density screens).
struct PixelMapping {
  float per_window_x = 1, per_window_y = 1;  // pixels per window coordinate
  Vec2 drawable;                             // the renderer's output size in pixels
};

class EventTranslator {
 public:
  /// The engine's event for an SDL event, or nothing for one that the engine does not take.
  std::optional<InputEvent> Translate(const SDL_Event& e, const PixelMapping& m);

 private:
  // Touch drives one pointer: the first finger down, until it lifts; other fingers are ignored meanwhile.
  std::optional<SDL_FingerID> finger_;
  SDL_TouchID touch_ = 0;
};

}  // namespace xh::sdl

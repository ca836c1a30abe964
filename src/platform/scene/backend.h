// The engine's view of the machine: a window or an offscreen surface, its events, drawing, fonts and sound.
// The SDL layer provides the real one; tests may provide their own.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/canvas.h"
#include "platform/scene/geometry.h"

namespace xh {

struct InputEvent {
  enum class Type { Quit, PointerDown, PointerUp, PointerMove, Wheel, TextInput, TextEditing, Key, Resized, Exposed };
  Type type = Type::Exposed;
  Vec2 pixel;           // pointer position in window pixels, y down
  float wheel = 0;      // wheel steps, up positive
  std::string text;     // TextInput and TextEditing (UTF-8)
  int edit_cursor = 0;  // TextEditing
  std::string key;      // Key: a key name such as "Escape", "Return", "Backspace", "V"
  bool ctrl = false;    // Key: with Ctrl held

  static InputEvent Of(Type type, Vec2 pixel = {}) {
    InputEvent e;
    e.type = type;
    e.pixel = pixel;
    return e;
  }
};

class Audio {
 public:
  virtual ~Audio() = default;
  /// Loads a clip from a path below the assets folder and returns its id, or -1 when it cannot be loaded.
  virtual int LoadClip(const std::string& path) = 0;
  /// Plays a clip on a free stream of the pool and returns the stream id, or -1 (silent, or no free stream).
  virtual int Play(int clip, float left, float right, int priority, int loop, float rate) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// The drawable size in pixels.
  virtual Vec2 PixelSize() const = 0;
  /// Sets pixels per layout unit; layout point (x, y) lands on pixel (x * scale, height - y * scale).
  virtual void SetScale(float pixels_per_unit) = 0;
  /// Takes the next event, waiting at most `timeout` seconds (0: do not wait; negative: wait for ever).
  virtual std::optional<InputEvent> NextEvent(double timeout) = 0;
  virtual Canvas& BeginDraw(Color clear) = 0;
  virtual void EndDraw() = 0;
  virtual Assets& assets() = 0;
  virtual Audio& audio() = 0;
  /// Turns text input (with the input method) on over a rectangle of pixels, or off.
  virtual void SetTextInput(bool on, Rect pixels) = 0;
  virtual std::string Clipboard() = 0;
};

}  // namespace xh

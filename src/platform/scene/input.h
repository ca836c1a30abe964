// Pointer input as components receive it, and the state of keys and the primary pointer in this frame.
// A pointer event goes to the topmost shown picture under the pointer on the top screen, and from there to the
// nearest object up the tree that handles that kind of event.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace xh {

class Object;

struct PointerEvent {
  Vec2 position;        // layout units
  Vec2 press_position;  // where the pointer went down
  Vec2 delta;           // movement since the last event
  float wheel = 0;      // wheel steps, up positive
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent&) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent&) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent&) = 0;
};
/// Enter and exit follow the pointer while it moves; a finger enters on touch and exits on lift.
class PointerHoverHandler {
 public:
  virtual ~PointerHoverHandler() = default;
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};
/// A drag starts once the pointer has moved past a small threshold; a dragged press is no tap.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent&) = 0;
};
/// Text typed through the keyboard or the input method, delivered to the focused object.
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnTextEditing(std::string_view composition, int cursor) = 0;
  virtual void OnKey(std::string_view key, bool ctrl) = 0;
  virtual void OnFocusLost() {}
};

class Input {
 public:
  static bool GetMouseButtonDown(int button) { return button == 0 && down_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && up_; }
  static bool GetMouseButton(int button) { return button == 0 && held_; }
  static Vec2 mousePosition() { return pointer_; }
  static bool GetKeyDown(std::string_view key) { return key == key_; }

 private:
  friend class EventSystem;
  static inline bool down_ = false, up_ = false, held_ = false;
  static inline Vec2 pointer_;
  static inline std::string key_;
};

}  // namespace xh

// Controls that the player presses. A Selectable shows normal, pressed and disabled states by tinting its target
// picture; a Button raises onClick on a tap (a press that became a drag is no tap).
#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/widgets/graphic.h"

namespace xh {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
 public:
  /// The picture whose tint shows the state; by default the Graphic on the same object.
  Handle<Graphic> target;
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.55f, 0.55f, 0.55f, 0.6f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  /// Lets go of the pressed look once the press has become a drag (the pointer moved past the drag threshold).
  void Update() override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

 protected:
  /// Tints the target for the current state. The target's own colour is kept apart, so tints never pile up.
  void Refresh();
  void SetPressed(bool on);

 private:
  bool interactable_ = true, pressed_ = false, has_base_ = false;
  Color base_, applied_;
  Vec2 press_at_;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEvent&) override;
};

/// Shows a button of a row of choices (tabs, kinds) as the chosen one or not, in the theme's colours.
void MarkChosen(Object& button, bool chosen);

/// Ties a control to a bound operation of a component: the layout's `bind="Op"` or `bind="Op(3)"`.
class OpBinding : public Component {
 public:
  Handle<Component> owner;
  std::string op;
  int arg = 0;
  bool has_arg = false;
  /// The form a playtest target names: "Type.Op" or "Type.Op(3)".
  std::string Target() const;
  void Call() const;
};

}  // namespace xh

#include "platform/widgets/button.h"

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/theme.h"

namespace xh {

void Selectable::Awake() {
  if (!target) target = object().GetComponent<Graphic>();
  Refresh();
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  Refresh();
}

void Selectable::SetPressed(bool on) {
  if (pressed_ == on) return;
  pressed_ = on;
  Refresh();
}

void Selectable::OnPointerDown(PointerEvent& e) {
  if (!interactable_ || !enabled()) return;
  press_at_ = e.position;
  SetPressed(true);
}

void Selectable::OnPointerUp(PointerEvent&) { SetPressed(false); }

void Selectable::OnPointerExit(PointerEvent&) { SetPressed(false); }

namespace {

// Whether a press on this object that moves far enough becomes a drag of something other than `self`: the
// nearest object up the tree that takes drags is someone else's.
bool DragGoesElsewhere(const Object& o, const Component& self) {
  for (const Object* at = &o; at; at = at->parent())
    for (auto& c : at->components())
      if (c->enabled() && dynamic_cast<const DragHandler*>(c.get())) return c.get() != &self && at != &o;
  return false;
}

}  // namespace

void Selectable::Update() {
  // A press that has turned into a drag of something else (the scroll view around the control) no longer shows
  // pressed; a control that is dragged itself (a slider) stays pressed until the pointer is lifted.
  if (!pressed_) return;
  const Vec2 d = Input::mousePosition() - press_at_;
  const bool dragged_away = std::hypot(d.x, d.y) > EventSystem::kDragThreshold && DragGoesElsewhere(object(), *this);
  if (!Input::GetMouseButton(0) || dragged_away) SetPressed(false);
}

void Selectable::Refresh() {
  Graphic* g = target.get();
  if (g) {
    // The target keeps its own colour; a colour set by other code since the last tint becomes the new base.
    if (!has_base_ || !(g->color == applied_)) {
      base_ = g->color;
      has_base_ = true;
    }
    const Color tint = !interactable_ ? disabled : pressed_ ? pressed : normal;
    applied_ = base_ * tint;
    g->SetColor(applied_);
  }
  Object::Changed();
}

void Button::OnPointerClick(PointerEvent&) {
  if (!interactable() || !enabled()) return;
  onClick();
}

std::string OpBinding::Target() const {
  const Component* c = owner.get();
  const TypeInfo* type = c ? c->Type() : nullptr;
  std::string out = (type ? type->name : std::string("?")) + "." + op;
  if (has_arg) out += "(" + std::to_string(arg) + ")";
  return out;
}

void OpBinding::Call() const {
  Component& c = *owner;
  const TypeInfo* type = c.Type();
  const OpInfo* info = type ? type->Op(op) : nullptr;
  if (!info) throw BindError("没有操作“" + Target() + "”");
  info->call(c, arg);
}

void MarkChosen(Object& button, bool chosen) {
  if (auto* g = button.GetComponent<Graphic>()) g->SetColor(Theme::Get(chosen ? "chosen" : "button"));
}

}  // namespace xh

/*
 * Turns pointer positions into values, and values into handle placement, for a slider and a scroll
 * bar. Input goes through the setters, which clamp and store; Arrange then reads the stored value
 * and moves the handle by its anchors, so pointer code never places the handle itself. SetValue
 * tells listeners, while SetValueWithoutNotify lets an owner such as a scroll view push its state
 * in without an echo.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/arrange.h"

namespace xh {

// Slider.

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping and rounding, so a request that lands on the stored value stays
  // silent.
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  const float lo = std::min(min, max), hi = std::max(min, max);
  v = std::clamp(v, lo, hi);
  // Rounding can leave the range, so the result is clamped again to the whole numbers inside it:
  // with 0 to 2.6, 2.6 rounds to 3 and comes back to 2.
  if (whole_numbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  if (v == value_) return;
  value_ = v;
  Object::Changed();
}

float Slider::normalizedValue() const {
  if (max == min) return 0;
  // Holds for a reversed range too: min 10, max 0 and value 2 give -8 / -10 = 0.8.
  return std::clamp((value_ - min) / (max - min), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min + (max - min) * std::clamp(n, 0.f, 1.f)); }

void Slider::Arrange() {
  // The value may have been clamped by a change of min or max since it was set.
  SetValueWithoutNotify(value_);
  const float n = normalizedValue();
  if (Image* fill = fill_image.get()) {
    if (!Near(fill->fill, n)) fill->SetFill(n);
  }
  if (Object* h = handle.get()) {
    Placement p = h->placement();
    if (vertical) {
      p.anchor_min.y = p.anchor_max.y = n;
      p.position.y = 0;
    } else {
      p.anchor_min.x = p.anchor_max.x = n;
      p.position.x = 0;
    }
    Place(*h, p);
  }
}

void Slider::SetFromPointer(Vec2 p) {
  const Rect r = object().WorldRect();
  const float length = vertical ? r.h : r.w;
  if (length <= 0) return;
  SetNormalizedValue(vertical ? (p.y - r.y) / length : (p.x - r.x) / length);
}

void Slider::OnPointerDown(PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (interactable() && enabled()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
  if (interactable() && enabled()) SetFromPointer(e.position);
}

void Slider::OnPointerClick(PointerEvent& e) {
  if (interactable() && enabled()) SetFromPointer(e.position);
}

// ScrollBar.

void ScrollBar::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged(value_);
}

void ScrollBar::SetValueWithoutNotify(float v) {
  v = std::clamp(v, 0.f, 1.f);
  if (v == value_) return;
  value_ = v;
  Object::Changed();
}

void ScrollBar::SetSize(float s) {
  s = std::clamp(s, 0.f, 1.f);
  if (s == size_) return;
  size_ = s;
  Object::Changed();
}

void ScrollBar::Arrange() {
  Object* h = handle.get();
  if (!h) return;
  // With everything in view there is nothing to drag: the track stays, the knob goes.
  h->SetShown(size_ < 1);
  Placement p = h->placement();
  // The knob covers size_ of the track and value_ moves it over the rest: value 0.5 with size 0.2
  // spans 0.4 to 0.6.
  const float start = value_ * (1 - size_);
  if (vertical) {
    p.anchor_min.y = start;
    p.anchor_max.y = start + size_;
    p.position.y = 0;
    p.size.y = 0;
  } else {
    p.anchor_min.x = start;
    p.anchor_max.x = start + size_;
    p.position.x = 0;
    p.size.x = 0;
  }
  Place(*h, p);
}

void ScrollBar::OnPointerDown(PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!interactable() || !enabled()) return;
  // A press on the knob keeps the knob where it was grabbed; a press on the track centres the knob there.
  grab_ = 0;
  if (Object* h = handle.get()) {
    const Rect k = h->WorldRect();
    if (k.Contains(e.position)) grab_ = vertical ? e.position.y - k.Center().y : e.position.x - k.Center().x;
  }
  SetFromPointer(e.position);
}

void ScrollBar::OnDrag(PointerEvent& e) {
  if (interactable() && enabled()) SetFromPointer(e.position);
}

void ScrollBar::SetFromPointer(Vec2 p) {
  const Rect r = object().WorldRect();
  const float length = vertical ? r.h : r.w;
  const float knob = length * size_, travel = length - knob;
  if (travel <= 0) return;
  const float centre = (vertical ? p.y - r.y : p.x - r.x) - grab_;
  // Inverts the mapping in Arrange: on a track 200 long with size 0.25, the knob is 50 and travel
  // 150, so a centre at 100 gives 75 / 150 = 0.5.
  SetValue((centre - knob / 2) / travel);
}

}  // namespace xh

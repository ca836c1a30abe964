// A slider and a scroll bar: a value between min and max that the player drags. A tap on the track jumps there.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace xh {

class Slider : public Selectable, public DragHandler, public PointerClickHandler {
 public:
  float min = 0, max = 1;
  bool whole_numbers = false;
  bool vertical = false;
  /// The filled part of the track and the knob; either may be null.
  Handle<Image> fill_image;
  Handle<Object> handle;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  /// Sets the value without raising onValueChanged.
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void Arrange() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnPointerClick(PointerEvent& e) override;

 private:
  void SetFromPointer(Vec2 p);
  float value_ = 0;
};

/// A scroll bar: value 0..1 along the track, and the share of the track the knob covers.
class ScrollBar : public Selectable, public DragHandler {
 public:
  bool vertical = true;
  Handle<Object> handle;
  Event<float> onValueChanged;

  float value() const { return value_; }
  float size() const { return size_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetSize(float s);

  void Arrange() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;

 private:
  void SetFromPointer(Vec2 p);
  float value_ = 0, size_ = 1;
  float grab_ = 0;  // where the knob was grabbed, from its centre along the track
};

}  // namespace xh

// A scroll view: a viewport that clips a content object larger than itself. It scrolls by drag and by wheel;
// a drag that scrolls is no tap. The content's size follows its container, when it has one.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class ScrollView : public Graphic, public DragHandler, public ScrollHandler {
 public:
  bool vertical = true, horizontal = false;
  float wheel_step = 120;
  Handle<Object> content;
  Handle<ScrollBar> scroll_bar;
  Event<Vec2> onValueChanged;

  /// 0..1 each way: (0, 1) shows the top left corner, (1, 0) the bottom right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  /// Scrolls the least needed to show a descendant of the content.
  void ScrollIntoView(const Object& target);

  bool Clips() const override { return true; }
  void Awake() override;
  void Arrange() override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;

 private:
  /// Moves the content by a distance in layout units, kept in bounds.
  void MoveContent(Vec2 by);
  /// Keeps the content inside the view; returns whether it moved.
  bool Clamp();
  void SyncBar();
  /// How far the content can move each way, in layout units.
  Vec2 Range() const;
  void Moved();
  const ScrollBar* linked_bar_ = nullptr;  // the bar whose changes this view follows
};

/// Where a list keeps its entries: a scroll view's content, or the object itself.
Object& ListEntries(Object& list);

/// Makes a text as tall as its lines, so that the scroll view around it reaches the last one, and shows its top.
void ShowTextInScroll(Text& text);

}  // namespace xh

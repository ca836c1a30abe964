// The objects a layout element makes: its placement in the parent, the widgets of its kind (a button's face
// and label, a slider's track and knob, a scroll view's content), its collider and its animation clips.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/widgets/layout_attrs.h"

namespace xh {
class Graphic;
class ScrollView;
}  // namespace xh

namespace xh::layout {

/// Attaches a component without waking it: the engine wakes the whole tree once it is built and bound.
template <class T>
T* Add(Object& o) {
  auto c = std::make_unique<T>();
  T* raw = c.get();
  o.Attach(std::move(c), false);
  return raw;
}

Placement StretchPlacement(float inset_x = 0, float inset_y = 0);
Object* AddPart(Object& parent, std::string name, const Placement& p);

/// What making an element's own widgets gave.
struct Element {
  Graphic* graphic = nullptr;  // what `color` and `raycast` apply to
  Object* inner = nullptr;     // where the element's children go (the object itself when null)
  Object* label = nullptr;     // a made label, which a Text field bound to the element gets
  bool takes_text = false;
};

/// A scroll view's <scrollbar>, named by the view and found once the whole file is built.
struct ScrollBarLink {
  ScrollView* view;
  std::string bar;
  std::string where;
};

/// Places the object by the element's anchor, pivot, x, y, w, h and scale.
void ApplyPlacement(Object& o, Attrs& a);
/// Makes the widgets of the element's kind from its attributes; `text` is the element's own text.
Element MakeWidgets(Object& o, Attrs& a, const std::string& text, std::vector<ScrollBarLink>& bar_links);
/// The element's `collider`: true for its whole rectangle, or rectangles "x y w h;x y w h".
void MakeCollider(Object& o, Attrs& a);
// <clip name="Desalt" length="0.5" loop="false"><track property="alpha" child="Mask" keys="0:0 0.5:1"/></clip>
// A clip of the element's Animator; each track eases between its keys (time:value) with flat tangents.
void MakeClip(const Doc& doc, pugi::xml_node node, Object& o);

}  // namespace xh::layout

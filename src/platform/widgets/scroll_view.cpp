#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <vector>

#include "platform/widgets/arrange.h"
#include "platform/widgets/containers.h"

namespace xh {

namespace {

// Brings the placements from `top` down to `target` up to date, as the engine's arranging pass would.
void ArrangePath(Object& top, const Object& target) {
  std::vector<Object*> path;
  for (Object* o = target.parent(); o && o != &top; o = o->parent()) path.push_back(o);
  std::reverse(path.begin(), path.end());
  for (Object* o : path)
    for (auto& c : o->components()) c->Arrange();
}

}  // namespace

void ScrollView::Awake() {
  Clamp();
  SyncBar();
}

void ScrollView::Arrange() {
  // The content's size follows its container: bring it up to date before keeping the content in bounds.
  if (Object* c = content.get())
    if (auto* box = c->GetComponent<Container>()) box->Arrange();
  if (Clamp()) Moved();
  SyncBar();
}

Vec2 ScrollView::Range() const {
  const Object* c = content.get();
  if (!c) return {};
  const Rect v = object().WorldRect(), r = c->WorldRect();
  return {std::max(0.f, r.w - v.w), std::max(0.f, r.h - v.h)};
}

Vec2 ScrollView::normalizedPosition() const {
  const Object* c = content.get();
  if (!c) return {0, 1};
  const Rect v = object().WorldRect(), r = c->WorldRect();
  const Vec2 range = Range();
  Vec2 n{0, 1};
  if (range.x > 0) n.x = std::clamp((v.x - r.x) / range.x, 0.f, 1.f);
  if (range.y > 0) n.y = 1 - std::clamp((r.Top() - v.Top()) / range.y, 0.f, 1.f);
  return n;
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
  Object* c = content.get();
  if (!c) return;
  const Rect v = object().WorldRect(), r = c->WorldRect();
  const Vec2 range = Range();
  Vec2 by;
  if (horizontal) by.x = (v.x - std::clamp(n.x, 0.f, 1.f) * range.x) - r.x;
  if (vertical) by.y = (v.Top() + (1 - std::clamp(n.y, 0.f, 1.f)) * range.y) - r.Top();
  MoveContent(by);
}

void ScrollView::ScrollIntoView(const Object& target) {
  Object* c = content.get();
  if (!c) return;
  ArrangePath(object(), target);
  if (Clamp()) Moved();
  const Rect v = object().WorldRect(), t = target.WorldRect();
  Vec2 by;
  if (vertical) {
    if (t.Top() > v.Top() || t.h > v.h) {
      by.y = v.Top() - t.Top();  // above the view, or taller than it: its top at the view's top
    } else if (t.y < v.y) {
      by.y = v.y - t.y;
    }
  }
  if (horizontal) {
    if (t.x < v.x || t.w > v.w) {
      by.x = v.x - t.x;
    } else if (t.Right() > v.Right()) {
      by.x = v.Right() - t.Right();
    }
  }
  MoveContent(by);
}

void ScrollView::OnBeginDrag(PointerEvent&) {}

void ScrollView::OnDrag(PointerEvent& e) { MoveContent({horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0}); }

void ScrollView::OnScroll(PointerEvent& e) {
  // The wheel turned up shows what is above (or, scrolling sideways only, what is to the left).
  const float step = e.wheel * wheel_step;
  if (vertical) {
    MoveContent({0, -step});
  } else if (horizontal) {
    MoveContent({step, 0});
  }
}

void ScrollView::MoveContent(Vec2 by) {
  Object* c = content.get();
  if (!c) return;
  const Placement before = c->placement();
  if (by.x != 0 || by.y != 0) {
    // `by` is in layout units; the content's position is in the viewport's own units.
    const Affine a = object().WorldAffine();
    Vec2 p = c->localPosition();
    p.x += by.x / a.sx;
    p.y += by.y / a.sy;
    c->SetLocalPosition(p);
  }
  Clamp();
  if (!Near(before.position, c->placement().position)) Moved();
}

bool ScrollView::Clamp() {
  Object* c = content.get();
  if (!c) return false;
  const Rect v = object().WorldRect(), r = c->WorldRect();
  Vec2 by;
  if (vertical) {
    // Shorter than the view: its top at the view's top. Taller: no gap above or below.
    if (r.h <= v.h || r.Top() < v.Top()) {
      by.y = v.Top() - r.Top();
    } else if (r.y > v.y) {
      by.y = v.y - r.y;
    }
  }
  if (horizontal) {
    if (r.w <= v.w || r.x > v.x) {
      by.x = v.x - r.x;
    } else if (r.Right() < v.Right()) {
      by.x = v.Right() - r.Right();
    }
  }
  if (Near(by.x, 0) && Near(by.y, 0)) return false;
  const Affine a = object().WorldAffine();
  Vec2 p = c->localPosition();
  p.x += by.x / a.sx;
  p.y += by.y / a.sy;
  c->SetLocalPosition(p);
  return true;
}

void ScrollView::Moved() {
  Object::Changed();
  SyncBar();
  onValueChanged(normalizedPosition());
}

void ScrollView::SyncBar() {
  ScrollBar* bar = scroll_bar.get();
  Object* c = content.get();
  if (!bar || !c) return;
  if (linked_bar_ != bar) {
    // The bar may be given after waking (or by code): it is listened to from the first sync on.
    linked_bar_ = bar;
    bar->onValueChanged.Set(this, [this](float v) {
      ScrollBar* b = scroll_bar.get();
      if (!b) return;
      Vec2 n = normalizedPosition();
      (b->vertical ? n.y : n.x) = v;
      SetNormalizedPosition(n);
    });
  }
  const Rect v = object().WorldRect(), r = c->WorldRect();
  const Vec2 n = normalizedPosition();
  if (bar->vertical) {
    bar->SetSize(r.h > 0 ? std::min(1.f, v.h / r.h) : 1.f);
    bar->SetValueWithoutNotify(n.y);
  } else {
    bar->SetSize(r.w > 0 ? std::min(1.f, v.w / r.w) : 1.f);
    bar->SetValueWithoutNotify(n.x);
  }
}

Object& ListEntries(Object& list) {
  if (auto* view = list.GetComponent<ScrollView>(); view && view->content) return *view->content;
  return list;
}

void ShowTextInScroll(Text& text) {
  Object& o = text.object();
  o.SetSize({o.placement().size.x, text.PreferredSize(o.LocalRect().w).y});
  if (auto* view = o.GetComponentInParent<ScrollView>()) view->SetNormalizedPosition({0, 1});
}

}  // namespace xh

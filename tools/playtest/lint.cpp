#include "playtest/lint.h"

#include <utf8.h>

#include <optional>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "playtest/targets.h"

namespace xh::playtest {
namespace {

/// A panel folded to zero width or height (the battle's command bar and log hide so) shows nothing.
template <class F>
void WalkShown(Object& o, F&& f) {
  if (!o.shown() || o.localScale().x == 0 || o.localScale().y == 0) return;
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) WalkShown(*o.Child(i), f);
}

std::string Where(Engine& engine, Object& o) {
  std::string path = o.name();
  for (Object* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  const std::string name = NameOf(engine, o);
  return name == o.name() ? path : path + " (" + name + ")";
}

/// The part of a control that its clipping ancestors (scroll views) let show, or nothing when it is scrolled out of
/// sight: a row scrolled away is hidden by its list, neither off the screen nor over the controls around the list
/// (the reach test scrolls every entry into view in turn and leaves the lists scrolled).
std::optional<Rect> VisiblePart(const Object& o) {
  Rect r = o.WorldRect();
  for (const Object* p = o.parent(); p; p = p->parent())
    for (const auto& c : p->components())
      if (c->enabled() && c->Clips()) {
        const Rect clip = p->WorldRect();
        if (!r.Overlaps(clip)) return std::nullopt;
        r = r.Intersect(clip);
      }
  return r;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
         inner.Top() <= outer.Top() + 0.5f;
}

}  // namespace

std::vector<std::string> Lint(Engine& engine) {
  std::vector<std::string> faults;
  Screen* top = engine.TopScreen();
  if (!top) return faults;
  engine.Draw();  // texts lay themselves out as they draw
  const Vec2 size = engine.ScreenSize();
  const Rect screen{0, 0, size.x, size.y};
  WalkShown(top->root(), [&](Object& o) {
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* t = dynamic_cast<Text*>(c.get())) {
        if (t->PlainText().empty()) continue;
        if (t->Overflows()) faults.push_back(Where(engine, o) + ": 文字被截断：" + t->PlainText());
        if (auto missing = t->MissingGlyphs(); !missing.empty()) {
          std::string utf8;
          utf8::utf32to8(missing.begin(), missing.end(), std::back_inserter(utf8));
          faults.push_back(Where(engine, o) + ": 字体缺字：" + utf8);
        }
        const float shown = t->font_size * o.WorldAffine().sy;
        if (shown < kMinText - 0.01f) faults.push_back(Where(engine, o) + ": 文字太小");
      }
      if (auto* img = dynamic_cast<Image*>(c.get()); img && img->Missing())
        faults.push_back(Where(engine, o) + ": 缺少图片 " + img->picture());
    }
  });
  const std::vector<Object*> controls = ReachableControls(engine);
  std::vector<Object*> shown_controls;
  WalkShown(top->root(), [&](Object& o) {
    if (IsControl(o)) shown_controls.push_back(&o);
  });
  for (Object* o : shown_controls) {
    const Rect r = o->WorldRect();
    const std::optional<Rect> visible = VisiblePart(*o);
    if (visible && !Contains(screen, *visible)) faults.push_back(Where(engine, *o) + ": 在屏幕之外");
    if (r.w < kMinControl - 0.01f || r.h < kMinControl - 0.01f) faults.push_back(Where(engine, *o) + ": 控件太小");
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const std::optional<Rect> seen_a = VisiblePart(*controls[i]), seen_b = VisiblePart(*controls[j]);
      if (!seen_a || !seen_b) continue;
      const Rect a = *seen_a, b = *seen_b;
      if (!a.Overlaps(b)) continue;
      const Rect both = a.Intersect(b);
      if (both.w < 1 || both.h < 1) continue;
      // A control inside another (a knob on its slider) is one piece, not an overlap.
      if (Contains(a, b) || Contains(b, a)) continue;
      faults.push_back(Where(engine, *controls[i]) + " 与 " + Where(engine, *controls[j]) + " 重叠");
    }
  return faults;
}

}  // namespace xh::playtest

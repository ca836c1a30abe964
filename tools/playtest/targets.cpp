/*
 * Turns a target string into a live object of the scene and decides whether a tap at its centre
 * would land on it. Resolve matches quoted text against controls; it splits other targets with
 * ParseTarget into a type and a member, which it looks up first as an operation and then as a
 * field. Those two lookups prefer shown objects and fall back to the first hidden one. Reachable
 * scrolls and lays out the scene before its hit test, so merely asking can move things on screen.
 * NameOf goes the other way, from object to target.
 */
#include "playtest/targets.h"

#include <charconv>

#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh::playtest {
namespace {

template <class F>
void Walk(Object& o, F&& f) {
  // Parents come before their children, which fixes the tree order that the k-th component and the
  // first match depend on.
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), f);
}

std::vector<Object*> AllObjects(Engine& engine) {
  std::vector<Object*> out;
  for (Object* root : engine.Roots()) Walk(*root, [&](Object& o) { out.push_back(&o); });
  return out;
}

bool IsDescendantOrSelf(const Object* o, const Object* of) {
  for (; o; o = o->parent())
    if (o == of) return true;
  return false;
}

/// "Type.Member" with an optional "(n)" or "[n]", and "Type[k]" for the k-th shown component of the type.
struct Parsed {
  std::string type, member;
  int arg = 0, nth = -1;
  bool has_arg = false, has_index = false;
};

int ParseIndex(std::string_view num, std::string_view whole) {
  int n = 0;
  auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
  // from_chars takes a minus sign, so "-3" passes while "3x" is refused because ptr falls short of
  // the end. Callers judge the sign: ParseTarget refuses a negative nth, and Resolve finds nothing
  // for a negative field index.
  if (ec != std::errc() || ptr != num.data() + num.size()) throw TargetError("括号里应为整数：" + std::string(whole));
  return n;
}

// "Panel[2].Box[0]" gives type Panel, nth 2, member Box, arg 0 and has_index; "Main.Show(5)" gives
// nth -1, arg 5 and has_arg.
Parsed ParseTarget(std::string_view t) {
  Parsed p;
  const size_t dot = t.find('.');
  if (dot == std::string_view::npos || dot == 0) throw TargetError("目标应为 组件.字段 或 \"文字\"：" + std::string(t));
  std::string_view type = t.substr(0, dot);
  if (const size_t open = type.find('['); open != std::string_view::npos) {
    if (type.back() != ']' || open == 0) throw TargetError("目标的括号不完整：" + std::string(t));
    p.nth = ParseIndex(type.substr(open + 1, type.size() - open - 2), t);
    if (p.nth < 0) throw TargetError("组件的序号不能为负：" + std::string(t));
    type = type.substr(0, open);
  }
  p.type = std::string(type);
  std::string_view rest = t.substr(dot + 1);
  const size_t open = rest.find_first_of("([");
  if (open != std::string_view::npos) {
    const char close = rest[open] == '(' ? ')' : ']';
    if (rest.back() != close) throw TargetError("目标的括号不完整：" + std::string(t));
    p.arg = ParseIndex(rest.substr(open + 1, rest.size() - open - 2), t);
    (rest[open] == '(' ? p.has_arg : p.has_index) = true;
    rest = rest.substr(0, open);
  }
  p.member = std::string(rest);
  return p;
}

std::vector<Object*> ChildrenOf(Object& o) {
  Object* holder = &o;
  // With a scroll view the index counts the children of its content object, not those of the view
  // itself.
  if (auto* sv = o.GetComponent<ScrollView>(); sv && sv->content) holder = sv->content.get();
  std::vector<Object*> out;
  for (size_t i = 0; i < holder->ChildCount(); ++i) out.push_back(holder->Child(i));
  return out;
}

}  // namespace

std::string TextOf(const Object& o) {
  if (auto* f = o.GetComponent<InputField>()) return f->text();
  if (auto* t = o.GetComponent<Text>()) return t->PlainText();
  for (Text* t : o.GetComponentsInChildren<Text>(false)) {
    if (t->object().GetComponentInParent<InputField>() && !o.GetComponent<InputField>()) continue;
    std::string s = t->PlainText();
    if (!s.empty()) return s;
  }
  return "";
}

// The first enabled component that handles input settles the answer, and if that is a scroll view
// the answer is no.
bool IsControl(const Object& o) {
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    // A gauge (a slider without a knob that cannot be moved) only shows a value.
    if (auto* s = dynamic_cast<const Slider*>(c.get()); s && !s->interactable() && !s->handle) continue;
    if (dynamic_cast<const PointerClickHandler*>(c.get()) || dynamic_cast<const PointerDownHandler*>(c.get()) ||
        dynamic_cast<const DragHandler*>(c.get()))
      return !dynamic_cast<const ScrollView*>(c.get());
  }
  return false;
}

bool IsEnabled(const Object& o) {
  if (auto* s = o.GetComponent<Selectable>()) return s->interactable();
  return true;
}

// Destroyed, hidden or lower-screen objects are refused before any scrolling, so asking about them
// moves nothing. On success `why` keeps its old content.
bool Reachable(Engine& engine, Object& o, std::string* why) {
  auto say = [&](std::string s) {
    if (why) *why = std::move(s);
    return false;
  };
  if (o.Destroyed()) return say("已被销毁");
  if (!o.ShownInHierarchy()) return say("未显示");
  if (Screen* top = engine.TopScreen(); !top || o.Root() != &top->root()) return say("不在最上层的画面上");
  for (Object* p = o.parent(); p; p = p->parent())
    if (auto* sv = p->GetComponent<ScrollView>()) sv->ScrollIntoView(o);
  // Layout runs after the scrolling and before the rectangle is read, so that the centre tested is
  // the scrolled position.
  engine.Arrange();
  if (!IsEnabled(o)) return say("不可用");
  const Rect r = o.WorldRect();
  const Vec2 c = r.Center();
  const Vec2 screen = engine.ScreenSize();
  // The far edges are exclusive: on a screen 1280 wide, a centre at x 1279.5 passes and one at
  // 1280 is off screen.
  if (c.x < 0 || c.y < 0 || c.x >= screen.x || c.y >= screen.y) return say("在屏幕之外");
  Object* hit = engine.events().HitTest(c);
  if (!hit) return say("该处没有可点的东西");
  if (!IsDescendantOrSelf(hit, &o)) {
    // A control may be hit through a child that takes no input of its own.
    bool inner = false;
    for (Object* h = hit; h && !inner; h = h->parent()) {
      if (h == &o) inner = true;
      if (IsControl(*h) && h != &o) break;
    }
    if (!inner) return say("被“" + hit->name() + "”挡住");
  }
  return true;
}

Object* ReachableAt(Engine& engine, std::string_view target) {
  try {
    Object& o = Resolve(engine, target);
    return Reachable(engine, o) ? &o : nullptr;
  } catch (const TargetError&) {
    return nullptr;
  }
}

std::vector<Object*> ReachableControls(Engine& engine) {
  std::vector<Object*> out;
  Screen* top = engine.TopScreen();
  if (!top) return out;
  // Candidates are collected first because Reachable scrolls and lays out. Each is tested in its
  // own scroll position, so bringing a later one into view may move an earlier one that is already
  // listed.
  std::vector<Object*> candidates;
  Walk(top->root(), [&](Object& o) {
    if (o.ShownInHierarchy() && IsControl(o)) candidates.push_back(&o);
  });
  for (Object* o : candidates)
    if (Reachable(engine, *o)) out.push_back(o);
  return out;
}

Object& Resolve(Engine& engine, std::string_view target) {
  if (target.size() >= 2 && target.front() == '"' && target.back() == '"') {
    const std::string_view want = target.substr(1, target.size() - 2);
    // Keeps the first control that has the text and is shown but cannot be reached, so that a
    // caller can pass it to Reachable and learn the reason. A hidden control is not returned by
    // this search.
    Object* fallback = nullptr;
    for (Object* o : AllObjects(engine)) {
      if (!IsControl(*o) || TextOf(*o) != want) continue;
      if (Reachable(engine, *o)) return *o;
      if (!fallback && o->ShownInHierarchy()) fallback = o;
    }
    if (fallback) return *fallback;
    throw TargetError("找不到文字为“" + std::string(want) + "”的控件");
  }
  const Parsed p = ParseTarget(target);
  const TypeInfo* type = TypeRegistry::Find(p.type);
  if (!type) throw TargetError("没有名为“" + p.type + "”的组件类型");

  // "Type[k]": only the k-th component of the type on a shown object, in tree order (a store's k-th row).
  const Component* only = nullptr;
  if (p.nth >= 0) {
    // Counts matches from zero across all shown objects: with nth 2, the first two raise it to 2
    // and the third is taken.
    int seen = 0;
    for (Object* o : AllObjects(engine)) {
      if (!o->ShownInHierarchy()) continue;
      for (auto& c : o->components())
        if (c->Type() == type && seen++ == p.nth) only = c.get();
      if (only) break;
    }
    if (!only) throw TargetError("显示着的“" + p.type + "”不足 " + std::to_string(p.nth + 1) + " 个");
  }
  auto wanted = [&](const Component* c) { return !only || c == only; };

  // The control that a layout binds to the operation.
  if (type->Op(p.member)) {
    Object* hidden = nullptr;
    for (Object* o : AllObjects(engine))
      for (auto& c : o->components()) {
        auto* b = dynamic_cast<OpBinding*>(c.get());
        if (!b || !b->owner || b->owner->Type() != type || !wanted(b->owner.get()) || b->op != p.member) continue;
        // The argument is part of the match: "Main.Show(5)" finds neither a binding to Show
        // without an argument nor one with 6.
        if (p.has_arg != b->has_arg || (p.has_arg && b->arg != p.arg)) continue;
        if (o->ShownInHierarchy()) return *o;
        if (!hidden) hidden = o;
      }
    if (hidden) return *hidden;
    throw TargetError("没有控件绑定到“" + std::string(target) + "”");
  }

  const FieldInfo* field = type->Field(p.member);
  if (!field || !field->read) throw TargetError("“" + p.type + "”没有可查找的字段“" + p.member + "”");
  Object* hidden = nullptr;
  for (Object* o : AllObjects(engine))
    for (auto& c : o->components()) {
      if (c->Type() != type || !wanted(c.get())) continue;
      std::vector<Object*> found = field->read(*c);
      Object* pick = nullptr;
      if (p.has_index) {
        // For a List field the index picks among the objects read; for another kind it picks a
        // child of the first object, so "Box[0]" is the first child of Box. An index out of range
        // leaves pick null, and the search moves on to the next component.
        if (field->kind == FieldInfo::Kind::List) {
          if (p.arg >= 0 && size_t(p.arg) < found.size()) pick = found[size_t(p.arg)];
        } else if (!found.empty()) {
          auto kids = ChildrenOf(*found.front());
          if (p.arg >= 0 && size_t(p.arg) < kids.size()) pick = kids[size_t(p.arg)];
        }
      } else if (!found.empty()) {
        pick = found.front();
      }
      if (!pick) continue;
      if (pick->ShownInHierarchy()) return *pick;
      if (!hidden) hidden = pick;
    }
  if (hidden) return *hidden;
  throw TargetError("找不到“" + std::string(target) + "”");
}

std::string NameOf(Engine& engine, Object& o) {
  if (auto* b = o.GetComponent<OpBinding>()) return b->Target();
  for (Object* x : AllObjects(engine))
    for (auto& c : x->components()) {
      const TypeInfo* t = c->Type();
      if (!t) continue;
      for (auto& f : t->fields) {
        // A List field is passed over, since the plain "Type.Member" name built below carries no
        // index to tell its elements apart.
        if (!f.read || f.kind != FieldInfo::Kind::Ref) continue;
        auto got = f.read(*c);
        if (!got.empty() && got.front() == &o) return t->name + "." + f.name;
      }
    }
  const std::string text = TextOf(o);
  return text.empty() ? o.name() : "\"" + text + "\"";
}

}  // namespace xh::playtest

// Screen objects and their components: the tree that a screen is made of. A parent owns its children and its
// components; everything else holds a checked Handle. Destroying an object detaches it at once (handles read
// null) and frees it at the end of the frame, so a handler may destroy its own button.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace xh {

class Canvas;
class Component;
class Screen;
struct TypeInfo;

/// Scale and offset from an object's own units to layout units: world = local * scale + offset.
struct Affine {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Vec2 Invert(Vec2 p) const { return {(p.x - tx) / sx, (p.y - ty) / sy}; }
  Rect Apply(const Rect& r) const { return {r.x * sx + tx, r.y * sy + ty, r.w * sx, r.h * sy}; }
  Affine Then(const Affine& inner) const {  // this ∘ inner
    return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
  }
};

/// Where an object sits in its parent, in the manner of anchored UI rectangles: the anchors pick a part of the
/// parent's rectangle; `size` adds to that part's size; `position` moves the pivot from its anchored place.
struct Placement {
  Vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};
};

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Lifetime& Life() { return life_; }
  bool Destroyed() const { return !life_.Alive(); }

  // Hierarchy.
  Object* parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object* AddChild(std::unique_ptr<Object> child);
  Object* AddChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }
  /// Moves this object under another parent (or to the end of its own parent's children), keeping its placement.
  void SetParent(Object* parent);
  void SetAsLastSibling();
  /// A direct child by name, or a path of names separated by '/'.
  Object* Find(std::string_view path) const;
  /// The first descendant (depth first, hidden ones included) with this name.
  Object* FindDeep(std::string_view name);
  Screen* screen() const;
  Object* Root();

  // Shown state. Only objects shown with all their parents update, draw and take input.
  bool shown() const { return shown_; }
  void SetShown(bool shown);
  bool ShownInHierarchy() const;

  // Placement and geometry, in layout units.
  Placement& placement() { return place_; }
  const Placement& placement() const { return place_; }
  void SetPlacement(const Placement& p);
  Vec2 localPosition() const { return place_.position; }
  void SetLocalPosition(Vec2 p);
  Vec2 localScale() const { return place_.scale; }
  void SetLocalScale(Vec2 s);
  void SetSize(Vec2 size);
  /// The rectangle in the parent's own units, before this object's scale.
  Rect LocalRect() const;
  /// The transform from this object's own units to layout units (its own scale included).
  Affine WorldAffine() const;
  Rect WorldRect() const;
  /// The pivot point in layout units.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  /// Adds an already made component. With `awake` its creation callback runs now and its start is queued; a
  /// layout attaches without, and the engine wakes the whole tree once it is bound.
  Component* Attach(std::unique_ptr<Component> c, bool awake = true);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_hidden = true) const {
    std::vector<T*> out;
    Collect<T>(out, include_hidden);
    return out;
  }

  /// Marks the screen for redrawing; every visible change goes through here.
  static void Changed();

 private:
  friend class Engine;
  template <class T>
  void Collect(std::vector<T*>& out, bool include_hidden) const {
    if (!include_hidden && !shown_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->Collect<T>(out, include_hidden);
  }
  Rect ParentRect() const;
  Affine ParentAffine() const;
  void PropagateShown(bool was, bool now);
  std::unique_ptr<Object> DetachFromParent();

  std::string name_, tag_;
  Lifetime life_;
  Object* parent_ = nullptr;
  Screen* screen_ = nullptr;  // set on the root of a screen
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement place_;
  bool shown_ = true;
};

struct PointerEvent;
class Collider;

/// A piece of behaviour attached to an object. Callbacks follow the screen's life: creation (Awake), start (once,
/// before the first frame), each frame (Update) and each fixed step (FixedUpdate) while shown, and destruction.
class Component {
 public:
  virtual ~Component();

  Object& object() const { return *owner_; }
  Lifetime& Life() { return life_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Whether the per-frame callbacks run: enabled, and the object shown with all its parents.
  bool Active() const;
  /// The registered type of this component, or null for one made in code only.
  virtual const TypeInfo* Type() const { return type_; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  /// Draws this component's picture; `affine` maps the object's own units to layout units.
  virtual void Draw(Canvas&, const Affine&, float /*alpha*/) {}
  /// Whether a pointer at this point (layout units) lands on this component's picture.
  virtual bool HitTest(Vec2) const { return false; }
  /// Whether the object's children are drawn and hit only inside the object's rectangle.
  virtual bool Clips() const { return false; }
  /// Places the object's children; runs top down before drawing and before pointer input.
  virtual void Arrange() {}
  /// Called when another object's collider starts or stops overlapping this object's collider.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  /// Runs a routine owned by this component: at once up to its first wait, then frame by frame.
  void StartRoutine(Routine r);
  void StopAllRoutines();
  size_t RoutineCount() const { return routines_.size(); }
  /// Calls a bound operation of this component by name after a delay in scaled seconds.
  void Invoke(std::string_view operation, double delay);

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class Engine;
  friend struct TypeInfo;
  Object* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  Lifetime life_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  std::vector<Routine> routines_;
};

}  // namespace xh

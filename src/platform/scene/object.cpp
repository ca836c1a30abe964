/*
 * Keeps the object tree and derives each rectangle from it on demand, by climbing through the
 * parents with nothing cached. Changes to the tree, to placement or to the shown state mark the
 * engine dirty, which makes a resting loop draw again. When visibility in the hierarchy flips, the
 * enabled components below receive their enable or disable callback through the engine's error
 * guard. Component starts, routines and delayed calls are only handed over here; the engine's
 * lists hold them until the frame loop takes them up.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/scene/type_info.h"

namespace xh {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  // Children go first, so a component's destructor never sees a half-destroyed child.
  children_.clear();
  components_.clear();
}

// Trees may be built with no engine running; there is then nothing to mark.
void Object::Changed() {
  if (Engine::Running()) Engine::Get().MarkChanged();
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  Changed();
  return children_.back().get();
}

// Hands ownership to the caller. A root has no parent list to leave, so it yields null and
// SetParent leaves it where it is.
std::unique_ptr<Object> Object::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  Changed();
  return self;
}

void Object::SetParent(Object* parent) {
  if (!parent || parent == parent_) {
    SetAsLastSibling();
    return;
  }
  // Moving an object below itself would make it own its own ancestor, and the loops that climb
  // parent_ would never end.
  for (Object* o = parent; o; o = o->parent_)
    if (o == this) throw std::logic_error("不能把“" + name_ + "”放到它自己的下层");
  // Position and visibility both depend on the old parents, so they are read before detaching.
  const Vec2 world = WorldPosition();
  const bool was = ShownInHierarchy();
  auto self = DetachFromParent();
  if (!self) return;
  parent->AddChild(std::move(self));
  SetWorldPosition(world);
  PropagateShown(was, ShownInHierarchy());
}

void Object::SetAsLastSibling() {
  if (!parent_) return;
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  // The others keep their order: moving B in A, B, C, D gives A, C, D, B.
  std::rotate(it, it + 1, list.end());
  Changed();
}

// Each step takes the first child with that name and does not go back to try a namesake. An empty
// path gives null, not this object.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::FindDeep(std::string_view name) {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

Screen* Object::screen() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->screen_;
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::ShownInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->shown_) return false;
  return true;
}

void Object::SetShown(bool shown) {
  if (shown_ == shown) return;
  // Read before the flag changes. Under a hidden parent both readings are false, so no callback
  // runs.
  const bool was = ShownInHierarchy();
  shown_ = shown;
  Changed();
  PropagateShown(was, ShownInHierarchy());
}

void Object::PropagateShown(bool was, bool now) {
  if (was == now) return;
  // Enable and disable callbacks go to every component whose effective state changed, parents first.
  std::vector<Component*> list;
  // The list is completed before the first callback, because callbacks may add or remove children
  // and components during the walk.
  auto collect = [&](auto& self, Object& o) -> void {
    // This object is exempt from the test: when it is being hidden its own flag is already false,
    // yet its components must still hear of it.
    if (&o != this && !o.shown_) return;  // a hidden child did not change
    for (auto& c : o.components_)
      if (c->enabled_) list.push_back(c.get());
    for (auto& ch : o.children_) self(self, *ch);
  };
  collect(collect, *this);
  for (Component* c : list) {
    // An earlier callback may have destroyed this component; the handle then reads null and the
    // call is skipped.
    Handle<Component> h(c);
    Engine::Guard(now ? "OnEnable" : "OnDisable", [&] {
      if (!h) return;
      if (now)
        h->OnEnable();
      else
        h->OnDisable();
    });
  }
}

void Object::SetPlacement(const Placement& p) {
  place_ = p;
  Changed();
}
void Object::SetLocalPosition(Vec2 p) {
  if (place_.position == p) return;
  place_.position = p;
  Changed();
}
void Object::SetLocalScale(Vec2 s) {
  if (place_.scale == s) return;
  place_.scale = s;
  Changed();
}
void Object::SetSize(Vec2 size) {
  if (place_.size == size) return;
  place_.size = size;
  Changed();
}

Rect Object::ParentRect() const {
  if (parent_) return parent_->LocalRect();
  const Vec2 s = Engine::Running() ? Engine::Get().ScreenSize() : Vec2{Engine::kLayoutWidth, Engine::kLayoutHeight};
  return {0, 0, s.x, s.y};
}

Affine Object::ParentAffine() const { return parent_ ? parent_->WorldAffine() : Affine{}; }

Rect Object::LocalRect() const {
  const Rect pr = ParentRect();
  const Placement& p = place_;
  // With equal anchors the size is used as it is; with anchors 0 and 1 in a 1920 wide parent, a
  // size of -40 gives 1880.
  const float w = (p.anchor_max.x - p.anchor_min.x) * pr.w + p.size.x;
  const float h = (p.anchor_max.y - p.anchor_min.y) * pr.h + p.size.y;
  const float ax = pr.x + pr.w * (p.anchor_min.x + (p.anchor_max.x - p.anchor_min.x) * p.pivot.x);
  const float ay = pr.y + pr.h * (p.anchor_min.y + (p.anchor_max.y - p.anchor_min.y) * p.pivot.y);
  const float px = ax + p.position.x, py = ay + p.position.y;
  // Parent width 1920, anchors and pivot 0.5, size 100, position 30: ax = 960, px = 990, left edge
  // 940.
  return {px - w * p.pivot.x, py - h * p.pivot.y, w, h};
}

Affine Object::WorldAffine() const {
  const Affine parent = ParentAffine();
  // LocalRect already includes the offset within the parent, so an unscaled object adds no
  // transform of its own.
  if (place_.scale == Vec2{1, 1}) return parent;
  const Rect r = LocalRect();
  const Vec2 pivot{r.x + r.w * place_.pivot.x, r.y + r.h * place_.pivot.y};
  // The offset keeps the pivot fixed while scaling: pivot 100 at scale 2 gives offset -100, and
  // 100 * 2 - 100 is 100 again.
  const Affine own{place_.scale.x, place_.scale.y, pivot.x - pivot.x * place_.scale.x,
                   pivot.y - pivot.y * place_.scale.y};
  return parent.Then(own);
}

Rect Object::WorldRect() const { return WorldAffine().Apply(LocalRect()); }

Vec2 Object::WorldPosition() const {
  const Rect r = LocalRect();
  // The parent's transform suffices, since an object's own scale leaves its pivot in place.
  return ParentAffine().Apply(Vec2{r.x + r.w * place_.pivot.x, r.y + r.h * place_.pivot.y});
}

// Shifts the position by the difference in parent units, so anchors and pivot stay as they are.
// Scales above this object must not be zero, because Invert divides by them.
void Object::SetWorldPosition(Vec2 p) {
  const Vec2 local = ParentAffine().Invert(p);
  const Vec2 now = ParentAffine().Invert(WorldPosition());
  SetLocalPosition(place_.position + (local - now));
}

Component* Object::Attach(std::unique_ptr<Component> c, bool awake) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  Changed();
  if (!awake) return raw;
  Handle<Component> h(raw);
  raw->awake_ = true;
  Engine::Guard("Awake", [&] { h->Awake(); });
  // Awake may destroy its own component, hence the check on the handle. Start is only queued here.
  if (Engine::Running() && h) Engine::Get().to_start_.push_back(h);
  return raw;
}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Object::Changed();
  // Under a hidden owner only the flag changes; PropagateShown calls OnEnable once the object
  // appears, if the component is still enabled.
  if (owner_ && owner_->ShownInHierarchy())
    Engine::Guard(on ? "OnEnable" : "OnDisable", [&] {
      if (on)
        OnEnable();
      else
        OnDisable();
    });
}

bool Component::Active() const { return enabled_ && life_.Alive() && owner_ && owner_->ShownInHierarchy(); }

void Component::StartRoutine(Routine r) {
  if (r.Done()) {
    // A finished routine is never stored, so an error it ended with is reported now.
    if (auto h = r.handle(); h && h.promise().error) Engine::ReportError("routine", h.promise().error);
    return;
  }
  routines_.push_back(std::move(r));
  if (Engine::Running()) Engine::Get().WatchRoutines(*this);
}

void Component::StopAllRoutines() {
  // One of these routines may be the one running now: its frame must outlive this call.
  if (Engine::Running()) {
    auto& dead = Engine::Get().dead_routines_;
    for (auto& r : routines_) dead.push_back(std::move(r));
  }
  routines_.clear();
}

void Component::Invoke(std::string_view operation, double delay) {
  const TypeInfo* t = Type();
  // An unknown name throws at the call, not later when the delay runs out.
  if (!t || !t->Op(operation)) throw BindError("没有可调用的操作“" + std::string(operation) + "”");
  // Stores an absolute due time: a delay of 0.5 at time 12 is due at 12.5.
  Engine::Get().invokes_.push_back({Handle<Component>(this), std::string(operation), Time::time() + delay});
}

}  // namespace xh

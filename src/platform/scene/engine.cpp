/*
 * Drives the game loop: a frame takes in events, runs fixed steps, updates, routines and delayed
 * calls, loads queued screens, then arranges and draws if something changed. The tree walks at the
 * top serve the engine and the pointer code at the end, which finds the object under a point and
 * passes the event to the nearest ancestor that handles it. Callbacks may change the tree at
 * nearly every step, so lists are copied as handles first and destroyed objects wait in a
 * graveyard until the frame ends. One engine exists at a time, reached through instance_.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/io/log.h"
#include "platform/scene/animation.h"
#include "platform/scene/time.h"
#include "platform/scene/type_info.h"

namespace xh {
namespace {

Placement Stretched() {
  Placement p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  p.size = {0, 0};
  return p;
}

// Visits a parent before its children. ChildCount is read again on each pass, so a callback that
// appends children does not break the loop, and the new ones are visited too.
template <class F>
void PreOrder(Object& o, F&& f) {
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) PreOrder(*o.Child(i), f);
}

/// The components of the shown part of a tree, in tree order, as handles (callbacks may change the tree).
void CollectActive(Object& o, std::vector<Handle<Component>>& out) {
  if (!o.shown()) return;
  for (auto& c : o.components())
    if (c->enabled()) out.emplace_back(c.get());
  for (auto& ch : o.children()) CollectActive(*ch, out);
}

// Climbs from the hit object itself to the root and returns the first object with an enabled
// component of the handler type. A press on a label inside a button thus reaches the button.
template <class H>
Object* HandlerOf(Object* o) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (c->enabled() && dynamic_cast<H*>(c.get())) return o;
  return nullptr;
}

// Takes handles to the matching components before calling the first, because a handler may destroy
// its neighbours or its own object. A component that died in the meantime is skipped by the test
// on its handle.
template <class H, class F>
void Deliver(Object* o, std::string_view what, F&& f) {
  if (!o) return;
  std::vector<Handle<Component>> list;
  for (auto& c : o->components())
    if (c->enabled() && dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
  for (auto& h : list)
    Engine::Guard(what, [&] {
      if (h) f(*dynamic_cast<H*>(h.get()));
    });
}

// Searches children last to first and before the object's own components, the reverse of DrawTree,
// so what is drawn on top is hit first. A point outside a clipping object's rectangle misses its
// whole subtree.
Object* HitIn(Object& o, Vec2 p) {
  if (!o.shown()) return nullptr;
  bool clips = false;
  for (auto& c : o.components()) clips = clips || (c->enabled() && c->Clips());
  if (clips && !o.WorldRect().Contains(p)) return nullptr;
  for (size_t i = o.ChildCount(); i-- > 0;)
    if (Object* hit = HitIn(*o.Child(i), p)) return hit;
  for (auto& c : o.components())
    if (c->enabled() && c->HitTest(p)) return &o;
  return nullptr;
}

// Parents arrange before their children, so a child sees the rectangle its parent has just set.
// Loops go by index because Arrange may add components or children, which would invalidate
// iterators.
void ArrangeTree(Object& o) {
  if (!o.shown()) return;
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (c->enabled()) Engine::Guard("Arrange", [&] { c->Arrange(); });
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) ArrangeTree(*o.Child(i));
}

/// The opacity of an object's own Fader; its parents' are multiplied in on the way down.
float FaderAlpha(const Object& o) {
  float a = 1;
  for (auto& c : o.components())
    if (auto* f = dynamic_cast<const Fader*>(c.get())) a *= f->alpha;
  return a;
}

// Opacity multiplies on the way down: a Fader at 0.5 under another at 0.5 draws at 0.25. At zero
// the whole subtree is skipped.
void DrawTree(Object& o, Canvas& canvas, float alpha) {
  if (!o.shown()) return;
  alpha *= FaderAlpha(o);
  if (alpha <= 0) return;
  const Affine affine = o.WorldAffine();
  bool clips = false;
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    clips = clips || c->Clips();
    Component* raw = c.get();
    Engine::Guard("Draw", [&] { raw->Draw(canvas, affine, alpha); });
  }
  // Pushed after the object's own components have drawn, so the limit applies to its children
  // alone.
  if (clips) canvas.PushClip(o.WorldRect());
  for (size_t i = 0; i < o.ChildCount(); ++i) DrawTree(*o.Child(i), canvas, alpha);
  if (clips) canvas.PopClip();
}

}  // namespace

// ---- Screens -------------------------------------------------------------------------------------------------

Screen::Screen(std::string name) : name_(std::move(name)) {}

Engine::Engine(Backend& backend) : backend_(backend) {
  if (instance_) throw std::logic_error("只能有一个引擎");
  instance_ = this;
  keep_alive_ = std::make_unique<Object>("KeepAlive");
  keep_alive_->SetPlacement(Stretched());
  Time::Reset();
  Layout();
}

// instance_ is cleared last, because the OnDestroy callbacks that FlushDestroyed runs may still
// call Get().
Engine::~Engine() {
  for (auto& s : screens_) TearDown(*s);
  screens_.clear();
  Destroy(keep_alive_.get());
  FlushDestroyed();
  instance_ = nullptr;
}

// Throws when no engine exists; code that may run without one has to test Running() first, as
// EventSystem::HitTest does.
Engine& Engine::Get() {
  if (!instance_) throw std::logic_error("引擎尚未启动");
  return *instance_;
}

// Just queues the request. ApplyPendingLoad carries it out late in the frame, so the screen whose
// code asked for the load is not torn down while that code is running.
void Engine::LoadScreen(std::string name, bool on_top) { pending_.push_back({std::move(name), on_top}); }

// Leaves screens_ untouched, and throws when there is no builder or the builder returns no root.
std::unique_ptr<Screen> Engine::BuildScreen(const std::string& name) {
  if (!builder_) throw std::logic_error("没有设置画面的构建方法");
  auto screen = std::make_unique<Screen>(name);
  screen->root_ = builder_(name);
  if (!screen->root_) throw std::runtime_error("画面“" + name + "”没有内容");
  screen->root_->SetPlacement(Stretched());
  screen->root_->screen_ = screen.get();
  return screen;
}

void Engine::LoadScreenNow(std::string name, bool on_top) {
  auto screen = BuildScreen(name);  // a layout that fails to build leaves the screens as they were
  if (!on_top) {
    // The newest screen goes first, so screens laid on top end before the ones beneath them.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) TearDown(**it);
    screens_.clear();
  }
  Object& root = *screen->root_;
  // The screen joins the list before Awaken, so that Awake and Start can already find its objects
  // through Roots(). The order Awaken, QueueStart, RunStarts matters: Start may rely on the Awake
  // of the whole tree.
  screens_.push_back(std::move(screen));
  Awaken(root);
  QueueStart(root);
  RunStarts();
  dirty_ = true;
}

// Ownership moves to the graveyard before Destroy, since a root has no parent that could hand it
// over. The raw pointer stays valid until FlushDestroyed.
void Engine::TearDown(Screen& s) {
  if (!s.root_) return;
  s.root_->screen_ = nullptr;
  Object* root = s.root_.get();
  graveyard_.push_back(std::move(s.root_));
  Destroy(root);
}

// A request leaves the queue before it runs, so one that fails is not tried again. A load
// requested while another is being carried out is picked up by the same loop.
void Engine::ApplyPendingLoad() {
  while (!pending_.empty()) {
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    Guard("LoadScreen " + p.name, [&] { LoadScreenNow(p.name, p.on_top); });
  }
}

void Engine::DontDestroyOnLoad(Object& o) {
  if (o.Root() == keep_alive_.get()) return;
  o.SetParent(keep_alive_.get());
}

// The kept-alive tree comes first, then the screens from oldest to newest. DrawTree follows this
// order, so later screens cover earlier ones.
std::vector<Object*> Engine::Roots() const {
  std::vector<Object*> roots{keep_alive_.get()};
  for (auto& s : screens_)
    if (s->root_) roots.push_back(s->root_.get());
  return roots;
}

// Returns the first match in tree order, or null. Without include_hidden a hidden object ends the
// search of its branch, so shown children below it are not found either.
Object* Engine::Find(std::string_view name, bool include_hidden) const {
  Object* found = nullptr;
  for (Object* root : Roots()) {
    auto visit = [&](auto& self, Object& o) -> void {
      if (found || (!include_hidden && !o.shown())) return;
      if (o.name() == name) {
        found = &o;
        return;
      }
      for (auto& c : o.children()) self(self, *c);
    };
    visit(visit, *root);
    if (found) break;
  }
  return found;
}

// PreOrder does not stop at hidden objects, so visibility has to be tested through the whole chain
// of parents.
std::vector<Object*> Engine::FindWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (Object* root : Roots())
    PreOrder(*root, [&](Object& o) {
      if (o.tag() == tag && o.ShownInHierarchy()) out.push_back(&o);
    });
  return out;
}

// ---- Lifetime ------------------------------------------------------------------------------------------------

void Engine::Destroy(Object* o) {
  // Null and repeated calls do nothing, which lets callbacks destroy the same object twice.
  if (!o || o->Destroyed()) return;
  Engine* e = instance_;
  if (e) {
    // Overlaps with a destroyed outline end now, while both sides can still be read.
    std::vector<const Collider*> dying;
    PreOrder(*o, [&](Object& x) {
      for (auto& c : x.components())
        if (auto* col = dynamic_cast<const Collider*>(c.get())) dying.push_back(col);
    });
    if (!dying.empty()) {
      auto& pairs = e->overlaps_;
      for (size_t i = 0; i < pairs.size();) {
        Collider* a = pairs[i].first.get();
        Collider* b = pairs[i].second.get();
        const bool da = std::find(dying.begin(), dying.end(), a) != dying.end();
        const bool db = std::find(dying.begin(), dying.end(), b) != dying.end();
        if (!da && !db) {
          ++i;
          continue;
        }
        // The pair leaves the list before the callbacks run, so a nested Destroy cannot report it
        // again. The index stays, as the next pair has moved into this slot.
        pairs.erase(pairs.begin() + long(i));
        if (a && b) {
          // Only a surviving side is told. If both outlines belong to the dying tree, neither
          // hears of the exit.
          if (!da) Deliver<Component>(&a->object(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*b); });
          if (!db) Deliver<Component>(&b->object(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*a); });
        }
      }
    }
  }
  // Ends the lives of the whole subtree at once, so handles to it read as empty from here on,
  // although the memory remains until FlushDestroyed.
  PreOrder(*o, [](Object& x) {
    x.life_.End();
    for (auto& c : x.components()) c->life_.End();
  });
  if (auto self = o->DetachFromParent()) {
    if (e)
      e->graveyard_.push_back(std::move(self));
    else
      self.reset();
  }
  Object::Changed();
}

void Engine::DestroyChildren(Object& parent) {
  // Destroying detaches at once, so the children are taken first.
  std::vector<Object*> old;
  for (const auto& child : parent.children()) old.push_back(child.get());
  for (Object* child : old) Destroy(child);
}

// Takes the component out of its owner's list but keeps it in a graveyard, so a component may
// destroy itself from its own callback. Without an engine it is freed on return.
void Engine::Destroy(Component* c) {
  if (!c || !c->life_.Alive()) return;
  c->life_.End();
  Object& o = *c->owner_;
  auto& list = o.components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  if (instance_) instance_->component_graveyard_.push_back(std::move(owned));
  Object::Changed();
}

// Works in two passes, so that in OnEnable a component can count on the others in the tree having
// had their Awake. Awake also runs on hidden or disabled components; OnEnable requires Active().
void Engine::Awaken(Object& tree) {
  std::vector<Handle<Component>> list;
  PreOrder(tree, [&](Object& o) {
    for (auto& c : o.components())
      if (!c->awake_) list.emplace_back(c.get());
  });
  for (auto& h : list) {
    if (!h || h->awake_) continue;
    // Set before the call, so that a nested Awaken of the same tree does not run Awake twice.
    h->awake_ = true;
    Guard("Awake", [&] { h->Awake(); });
  }
  for (auto& h : list)
    if (h && h->Active()) Guard("OnEnable", [&] { h->OnEnable(); });
}

void Engine::QueueStart(Object& tree) {
  PreOrder(tree, [&](Object& o) {
    for (auto& c : o.components())
      if (!c->started_) to_start_.emplace_back(c.get());
  });
}

// Repeats until the queue is empty, because a Start may create objects that need starting
// themselves. Each batch is moved out first, so additions go to a fresh list. A component queued
// twice starts once, thanks to started_.
void Engine::RunStarts() {
  while (!to_start_.empty()) {
    auto batch = std::move(to_start_);
    to_start_.clear();
    for (auto& h : batch) {
      if (!h || h->started_) continue;
      h->started_ = true;
      Guard("Start", [&] { h->Start(); });
    }
  }
}

// An owner is listed once; a second entry would let RunRoutines visit its routines twice in a
// frame.
void Engine::WatchRoutines(Component& c) {
  for (auto& h : routine_owners_)
    if (h.get() == &c) return;
  routine_owners_.emplace_back(&c);
}

void Engine::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!graveyard_.empty() || !component_graveyard_.empty()) {
    // The lists are moved out so that OnDestroy can fill them again for the next round. Nothing in
    // a round is freed until its OnDestroy calls are done, so dead objects can still read one
    // another there.
    auto objects = std::move(graveyard_);
    auto comps = std::move(component_graveyard_);
    graveyard_.clear();
    component_graveyard_.clear();
    for (auto& c : comps) Guard("OnDestroy", [&] { c->OnDestroy(); });
    for (auto& o : objects)
      PreOrder(*o, [](Object& x) {
        for (auto& c : x.components()) Guard("OnDestroy", [&] { c->OnDestroy(); });
      });
    dead_routines_.clear();
    comps.clear();
    objects.clear();
  }
  dead_routines_.clear();
  // Owners that died or have no routines left are dropped here, after the routines themselves are
  // gone.
  std::erase_if(routine_owners_, [](const Handle<Component>& h) { return !h || h->routines_.empty(); });
}

// ---- Frames --------------------------------------------------------------------------------------------------

void Engine::Layout() {
  const Vec2 px = backend_.PixelSize();
  // A window with no area would give a scale of zero and a division by it, so the previous layout
  // stays.
  if (px.x <= 0 || px.y <= 0) return;
  // The smaller ratio makes the whole base layout fit, and the other side gains room. With ratios
  // 2 across and 3 up, the scale is 2 and the screen is 1.5 times kLayoutHeight high.
  const float scale = std::min(px.x / kLayoutWidth, px.y / kLayoutHeight);
  const Vec2 size{px.x / scale, px.y / scale};
  backend_.SetScale(scale);
  if (!(size == screen_size_)) dirty_ = true;
  screen_size_ = size;
  scale_ = scale;
}

// Turns y over, as pixels count down and layout units count up. At scale 2 in a window 600 pixels
// high, pixel (100, 500) becomes (50, 50).
Vec2 Engine::PixelToLayout(Vec2 pixel) const {
  const Vec2 px = backend_.PixelSize();
  return {pixel.x / scale_, (px.y - pixel.y) / scale_};
}

// Queued rather than handled at once; RunFrame works through the queue in order of arrival.
void Engine::Inject(const InputEvent& e) { queued_.push_back(e); }

void Engine::HandleEvent(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::Quit:
      quit_ = true;
      break;
    case T::Resized:
    case T::Exposed:
      Layout();
      dirty_ = true;
      break;
    case T::PointerDown:
      // Earlier callbacks may have moved things since the last layout, so rectangles are brought
      // up to date before the hit test reads them.
      Arrange();
      events_.PointerDown(PixelToLayout(e.pixel));
      break;
    case T::PointerMove:
      events_.PointerMove(PixelToLayout(e.pixel));
      break;
    case T::PointerUp:
      Arrange();
      UpdateOverlaps();
      events_.PointerUp(PixelToLayout(e.pixel));
      break;
    case T::Wheel:
      Arrange();
      events_.Wheel(PixelToLayout(e.pixel), e.wheel);
      break;
    case T::TextInput:
    case T::TextEditing:
    case T::Key:
      events_.Text(e);
      break;
  }
}

// Spends scaled time in whole steps and carries the remainder over: 2.5 steps' worth runs two and
// leaves half for later. The small tolerance keeps a rounding error from delaying a step that is
// due.
void Engine::RunFixedSteps(double scaled) {
  fixed_accumulator_ += scaled;
  int steps = 0;
  while (fixed_accumulator_ >= Time::kFixedStep - 1e-9) {
    fixed_accumulator_ -= Time::kFixedStep;
    // At most 20 steps run in a call. The 21st pass throws the backlog away, so game time is lost
    // here on purpose.
    if (++steps > 20) {  // far behind: drop the rest rather than freeze
      fixed_accumulator_ = 0;
      break;
    }
    // Objects created in the previous step get their Start before their first FixedUpdate.
    RunStarts();
    std::vector<Handle<Component>> list;
    for (Object* r : Roots()) CollectActive(*r, list);
    for (auto& h : list)
      if (h && h->Active()) Guard("FixedUpdate", [&] { h->FixedUpdate(); });
    UpdateOverlaps();
  }
}

void Engine::RunUpdates() {
  RunStarts();
  // The list is fixed before the first Update, so components added during this pass wait for the
  // next frame. Those destroyed, hidden or disabled meanwhile are skipped by the test below.
  std::vector<Handle<Component>> list;
  for (Object* r : Roots()) CollectActive(*r, list);
  for (auto& h : list)
    if (h && h->Active()) Guard("Update", [&] { h->Update(); });
}

namespace {
// Follows child waits down to the innermost routine still running, whose own wait decides when the
// chain continues.
Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().wait.kind == Wait::Kind::Child) {
    auto child = Routine::Handle::from_address(h.promise().wait.child);
    if (child.done()) break;
    h = child;
  }
  return h;
}
}  // namespace

bool Engine::Due(const Wait& w) const {
  switch (w.kind) {
    case Wait::Kind::None:
      return true;
    case Wait::Kind::Frame:
      // Strictly later than the frame of the wait: one begun in frame 10 is due in frame 11, even
      // if it was begun before RunRoutines in frame 10.
      return Time::frameCount() > w.frame;
    case Wait::Kind::Scaled:
      return Time::time() >= w.until - 1e-9;
    case Wait::Kind::Until:
      // The frame is tested first, so the condition is not called in the frame in which the wait
      // began.
      return Time::frameCount() > w.frame && w.condition && w.condition();
    case Wait::Kind::Child:
      return false;
  }
  return false;
}

void Engine::RunRoutines() {
  // A copy, because a resumed routine may start others and so add owners to the list through
  // WatchRoutines.
  const auto owners = routine_owners_;
  for (auto& owner : owners) {
    Component* c = owner.get();
    if (!c) continue;
    for (size_t i = 0; i < c->routines_.size();) {
      const Routine::Handle top = c->routines_[i].handle();
      const Routine::Handle leaf = Leaf(top);
      bool due = false;
      // An Until condition is game code and may throw; that ends this one routine and the rest go
      // on.
      try {
        due = Due(leaf.promise().wait);
      } catch (...) {
        ReportError("routine", std::current_exception());
        c->routines_.erase(c->routines_.begin() + long(i));
        continue;
      }
      if (!due) {
        ++i;
        continue;
      }
      // Cleared before resuming, as the resumed code stores its next wait in the same place;
      // clearing it afterwards would wipe that out.
      leaf.promise().wait = {};
      leaf.resume();
      // The routine may have stopped every routine of its owner, or started new ones.
      auto& list = c->routines_;
      auto it = std::find_if(list.begin(), list.end(), [&](const Routine& r) { return r.handle() == top; });
      // The routine was stopped while it ran, so its handle must not be touched again. The owner's
      // remaining routines get their turn in the next frame.
      if (it == list.end()) break;
      if (top.done()) {
        if (top.promise().error) ReportError("routine", top.promise().error);
        // The position is looked up anew because the list may have changed. Erasing moves the next
        // routine into this slot, so the index does not advance.
        i = size_t(it - list.begin());
        list.erase(it);
      } else {
        i = size_t(it - list.begin()) + 1;
      }
    }
  }
  std::erase_if(routine_owners_, [](const Handle<Component>& h) { return !h || h->routines_.empty(); });
}

void Engine::RunInvokes() {
  if (invokes_.empty()) return;
  std::vector<Invocation> due;
  // Due calls are moved out before the first one runs, so an operation can schedule new calls
  // without disturbing this pass. Entries whose target has died are dropped.
  std::erase_if(invokes_, [&](Invocation& inv) {
    if (!inv.target) return true;
    if (Time::time() < inv.at - 1e-9) return false;
    due.push_back(std::move(inv));
    return true;
  });
  for (auto& inv : due)
    Guard("Invoke " + inv.op, [&] {
      // An earlier call in this batch may have destroyed the target.
      if (!inv.target) return;
      if (const OpInfo* op = inv.target->Type() ? inv.target->Type()->Op(inv.op) : nullptr) op->call(*inv.target, 0);
    });
}

// Compares the pairs that touch now with those of the last pass and reports the differences. A
// collider that was hidden or disabled is not collected, so its pairs count as ended.
void Engine::UpdateOverlaps() {
  std::vector<Collider*> all;
  for (Object* r : Roots())
    PreOrder(*r, [&](Object& o) {
      if (!o.ShownInHierarchy()) return;
      for (auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled()) all.push_back(col);
    });
  std::vector<std::pair<Collider*, Collider*>> now;
  std::vector<std::vector<Rect>> boxes;
  boxes.reserve(all.size());
  // Outlines are computed once per collider, not once per pair: four colliders give six pairs but
  // need four outlines.
  for (Collider* c : all) boxes.push_back(c->WorldBoxes());
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (Collider::BoxesOverlap(boxes[i], boxes[j])) now.emplace_back(all[i], all[j]);

  // Ignores order within a pair, because a change in the tree can swap which collider is collected
  // first.
  auto same = [](Collider* a, Collider* b, Collider* c, Collider* d) {
    return (a == c && b == d) || (a == d && b == c);
  };
  std::vector<std::pair<Collider*, Collider*>> ended, begun;
  for (auto& [ha, hb] : overlaps_) {
    Collider *a = ha.get(), *b = hb.get();
    if (!a || !b) continue;
    bool still = false;
    for (auto& [c, d] : now) still = still || same(a, b, c, d);
    if (!still) ended.emplace_back(a, b);
  }
  for (auto& [c, d] : now) {
    bool was = false;
    for (auto& [ha, hb] : overlaps_) was = was || same(ha.get(), hb.get(), c, d);
    if (!was) begun.emplace_back(c, d);
  }
  // The new list is in place before the callbacks run, so a Destroy made in one of them finds the
  // current pairs and can end them.
  overlaps_.clear();
  for (auto& [c, d] : now) overlaps_.emplace_back(c, d);

  auto tell = [](Collider* to, Collider* other, bool enter) {
    Handle<Collider> o(other);
    Deliver<Component>(&to->object(), enter ? "OnTriggerEnter" : "OnTriggerExit", [&](Component& c) {
      if (!o) return;
      if (enter)
        c.OnTriggerEnter(*o);
      else
        c.OnTriggerExit(*o);
    });
  };
  for (auto& [a, b] : ended) {
    // The first side's callback may destroy b, so the second side is told only if b survived.
    Handle<Collider> hb(b);
    tell(a, b, false);
    if (hb) tell(b, a, false);
  }
  for (auto& [a, b] : begun) {
    Handle<Collider> hb(b);
    tell(a, b, true);
    if (hb) tell(b, a, true);
  }
}

void Engine::RunFrame() {
  // Cleared at the start, so a request made during this frame counts for the next one.
  want_frame_ = false;
  const double scaled = Time::BeginFrame();
  events_.BeginFrame();
  RunStarts();
  while (auto e = backend_.NextEvent(0)) queued_.push_back(*e);
  // Moved out before handling, so an event injected by a handler waits for the next frame instead
  // of growing the list being walked.
  auto events = std::move(queued_);
  queued_.clear();
  for (auto& e : events) HandleEvent(e);
  RunFixedSteps(scaled);
  RunUpdates();
  RunRoutines();
  RunInvokes();
  ApplyPendingLoad();
  if (dirty_) {
    if (drawing_)
      Draw();
    else
      Arrange();
  }
  // Freeing comes last, when the frame's callbacks have returned and no longer hold pointers to
  // destroyed objects on the stack.
  FlushDestroyed();
}

void Engine::Arrange() {
  for (Object* r : Roots()) ArrangeTree(*r);
}

void Engine::Draw() {
  Arrange();
  Canvas& canvas = backend_.BeginDraw(Color::Black());
  for (Object* r : Roots()) DrawTree(*r, canvas, 1);
  backend_.EndDraw();
  // Cleared after drawing, so changes marked by Arrange, which this picture already shows, do not
  // cause another draw.
  dirty_ = false;
}

// Says whether the loop may sleep. Frame, Until and None waits need a look at each frame; a Scaled
// wait does not, as NextWake knows when it ends.
bool Engine::Resting() const {
  if (dirty_ || want_frame_ || quit_ || events_.PointerHeld() || !pending_.empty() || !to_start_.empty() ||
      !queued_.empty())
    return false;
  for (auto& owner : routine_owners_) {
    if (!owner) continue;
    for (auto& r : owner->routines_) {
      const auto kind = Leaf(r.handle()).promise().wait.kind;
      if (kind == Wait::Kind::Frame || kind == Wait::Kind::Until || kind == Wait::Kind::None) return false;
    }
  }
  return true;
}

// Gives real seconds until the next timer: 2 game seconds at time scale 0.5 are 4 real ones.
// Overdue timers give 0. With no timer, or with time stopped, it gives -1, which NextEvent takes
// as waiting for ever.
double Engine::NextWake() const {
  double best = -1;
  auto consider = [&](double s) { best = best < 0 ? std::max(0.0, s) : std::min(best, std::max(0.0, s)); };
  const float scale = Time::timeScale();
  for (auto& owner : routine_owners_) {
    if (!owner) continue;
    for (auto& r : owner->routines_) {
      const Wait& w = Leaf(r.handle()).promise().wait;
      if (w.kind == Wait::Kind::Scaled && scale > 0) consider((w.until - Time::time()) / scale);
    }
  }
  if (scale > 0)
    for (auto& inv : invokes_) consider((inv.at - Time::time()) / scale);
  return best;
}

int Engine::Run() {
  constexpr double kFrame = 1.0 / 60;
  Layout();
  while (!quit_) {
    const double begun = Time::ReadClock();
    RunFrame();
    if (quit_) break;
    if (Resting()) {
      if (auto e = backend_.NextEvent(NextWake())) queued_.push_back(*e);
    } else {
      // Waits out the rest of the frame: after 6 ms of work about 10.7 ms remain. An event cuts
      // the wait short and is queued for the next frame.
      const double left = begun + kFrame - Time::ReadClock();
      if (left > 0)
        if (auto e = backend_.NextEvent(left)) queued_.push_back(*e);
    }
  }
  return 0;
}

// An exception_ptr can be read only by throwing it again. A null pointer, or something not derived
// from std::exception, keeps the default text.
void Engine::ReportError(std::string_view where, std::exception_ptr e) {
  std::string what = "未知错误";
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  ++errors_;
  last_error_ = std::string(where) + ": " + what;
  log::Error(last_error_);
}

// ---- Pointer input -------------------------------------------------------------------------------------------

Object* EventSystem::HitTest(Vec2 p) const {
  if (!Engine::Running()) return nullptr;
  // The top screen alone takes the pointer; screens below it and kept-alive objects are not
  // searched.
  Screen* top = Engine::Get().TopScreen();
  return top ? HitIn(top->root(), p) : nullptr;
}

void EventSystem::SetFocus(Object* o) {
  if (focus_.get() == o) return;
  Object* old = focus_.get();
  // Changed before the callback, so OnFocusLost already sees the new focus. Null clears it.
  focus_ = Handle<Object>(o);
  if (old) Deliver<TextInputHandler>(old, "OnFocusLost", [](TextInputHandler& h) { h.OnFocusLost(); });
}

void EventSystem::BeginFrame() {
  // Down, up and the key name last for one frame, while held_ stays until the release.
  Input::down_ = Input::up_ = false;
  Input::key_.clear();
}

void EventSystem::Hover(Object* hit, PointerEvent& e) {
  // Compares the handling objects, not the hits, so moving between two children of one hover
  // handler sends no exit and enter.
  Object* now = HandlerOf<PointerHoverHandler>(hit);
  if (now == hover_.get()) return;
  Object* old = hover_.get();
  hover_ = Handle<Object>(now);
  Deliver<PointerHoverHandler>(old, "OnPointerExit", [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
  Deliver<PointerHoverHandler>(now, "OnPointerEnter", [&](PointerHoverHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::PointerDown(Vec2 p) {
  Input::down_ = Input::held_ = true;
  Input::pointer_ = p;
  held_ = true;
  dragging_ = false;
  last_ = press_at_ = p;
  PointerEvent e{p, p, {}, 0, false};
  Object* hit = HitTest(p);
  Hover(hit, e);
  // The targets are fixed at the press and may differ: in a button inside a draggable list, the
  // button takes the click and the list the drag.
  press_ = Handle<Object>(HandlerOf<PointerDownHandler>(hit));
  click_ = Handle<Object>(HandlerOf<PointerClickHandler>(hit));
  drag_ = Handle<Object>(HandlerOf<DragHandler>(hit));
  up_ = Handle<Object>(HandlerOf<PointerUpHandler>(hit));
  // A press on nothing that takes it clears the selection.
  selected_ = Handle<Object>(click_ ? click_.get() : press_.get());
  // Gives null when the press lands outside a text field, which takes the focus away from the old
  // one.
  SetFocus(HandlerOf<TextInputHandler>(hit));
  Deliver<PointerDownHandler>(press_.get(), "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(Vec2 p) {
  PointerEvent e{p, press_at_, p - last_, 0, dragging_};
  last_ = p;
  Input::pointer_ = p;
  if (held_) {
    const Vec2 d = p - press_at_;
    // Distance is measured from the press, so slow moves add up: an offset of (3, 4) counts as 5
    // units. The crossing move sends both OnBeginDrag and OnDrag, with a delta covering that move
    // alone.
    if (!dragging_ && drag_ && std::hypot(d.x, d.y) > kDragThreshold) {
      dragging_ = e.dragging = true;
      Deliver<DragHandler>(drag_.get(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(e); });
    }
    if (dragging_) Deliver<DragHandler>(drag_.get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
  }
  Hover(HitTest(p), e);
}

void EventSystem::PointerUp(Vec2 p) {
  // A release somewhere new counts as a move first, while the pointer is still held, so that it
  // can begin or finish a drag.
  if (!(p == last_)) PointerMove(p);
  Input::up_ = true;
  Input::held_ = false;
  Input::pointer_ = p;
  held_ = false;
  PointerEvent e{p, press_at_, {}, 0, dragging_};
  Deliver<PointerUpHandler>(up_.get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // A drag rules out a click. Otherwise the release must land on the same click handler as the
  // press, though not necessarily on the same child.
  if (dragging_) {
    Deliver<DragHandler>(drag_.get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(e); });
  } else if (click_ && HandlerOf<PointerClickHandler>(HitTest(p)) == click_.get()) {
    Deliver<PointerClickHandler>(click_.get(), "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  dragging_ = false;
  // Hover ends with the release; the next move or press establishes it again.
  Hover(nullptr, e);
  press_ = click_ = drag_ = up_ = Handle<Object>();
}

void EventSystem::Wheel(Vec2 p, float steps) {
  PointerEvent e{p, p, {}, steps, false};
  Deliver<ScrollHandler>(HandlerOf<ScrollHandler>(HitTest(p)), "OnScroll", [&](ScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Text(const InputEvent& ev) {
  // Kept even without a focused field, so a key can be read through Input during the frame.
  if (ev.type == InputEvent::Type::Key) Input::key_ = ev.key;
  Object* f = focus_.get();
  if (!f) return;
  Deliver<TextInputHandler>(f, "TextInput", [&](TextInputHandler& h) {
    switch (ev.type) {
      case InputEvent::Type::TextInput:
        h.OnTextInput(ev.text);
        break;
      case InputEvent::Type::TextEditing:
        h.OnTextEditing(ev.text, ev.edit_cursor);
        break;
      default:
        h.OnKey(ev.key, ev.ctrl);
    }
  });
}

}  // namespace xh

// The engine: screens loaded by name, the objects that outlive them, the frame loop and its clock, pointer input,
// overlaps, and the count of errors that escaped a handler.
//
// A frame: input; fixed steps with their overlaps; per-frame callbacks; routines; a pending screen load; drawing.
// At rest (nothing changed, no routine due, no pointer held) the loop sleeps on the event queue.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/backend.h"
#include "platform/scene/collider.h"
#include "platform/scene/input.h"
#include "platform/scene/object.h"

namespace xh {

class Screen {
 public:
  explicit Screen(std::string name);
  const std::string& name() const { return name_; }
  Object& root() { return *root_; }

 private:
  friend class Engine;
  std::string name_;
  std::unique_ptr<Object> root_;
};

/// Turns pointer events into handler calls on the top screen.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 12;  // layout units

  /// The object of the last press that had a handler (the "selected" control).
  Object* selected() const { return selected_.get(); }
  Object* focused() const { return focus_.get(); }
  void SetFocus(Object* o);
  bool PointerHeld() const { return held_; }
  /// The topmost shown object under a point that takes the pointer, on the top screen.
  Object* HitTest(Vec2 p) const;

  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  void Wheel(Vec2 p, float steps);
  void Text(const InputEvent& e);
  void BeginFrame();

 private:
  void Hover(Object* now, PointerEvent& e);
  Handle<Object> press_, up_, click_, drag_, hover_, selected_, focus_;
  Vec2 last_, press_at_;
  bool held_ = false, dragging_ = false;
};

class Engine {
 public:
  /// Builds the object tree of a screen (or template) by name; the layout layer provides it.
  using ScreenBuilder = std::function<std::unique_ptr<Object>(std::string_view screen)>;
  static constexpr float kLayoutWidth = 1920, kLayoutHeight = 1080;

  explicit Engine(Backend& backend);
  ~Engine();
  static Engine& Get();
  static bool Running() { return instance_ != nullptr; }

  Backend& backend() { return backend_; }
  EventSystem& events() { return events_; }
  void SetScreenBuilder(ScreenBuilder b) { builder_ = std::move(b); }

  // Screens. A load takes effect at the end of the frame; a plain load replaces every screen.
  void LoadScreen(std::string name, bool on_top = false);
  /// Loads a screen now, outside a frame (start-up and tests).
  void LoadScreenNow(std::string name, bool on_top = false);
  const std::vector<std::unique_ptr<Screen>>& screens() const { return screens_; }
  Screen* TopScreen() const { return screens_.empty() ? nullptr : screens_.back().get(); }
  bool LoadPending() const { return !pending_.empty(); }
  /// Objects that outlive screen loads live under this root.
  Object& KeepAlive() { return *keep_alive_; }
  void DontDestroyOnLoad(Object& o);

  // Lookup, over the screens and the kept objects.
  Object* Find(std::string_view name, bool include_hidden = false) const;
  std::vector<Object*> FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    for (Object* root : Roots())
      for (T* t : root->GetComponentsInChildren<T>()) return t;
    return nullptr;
  }
  std::vector<Object*> Roots() const;

  // Lifetime.
  static void Destroy(Object* o);
  static void Destroy(Component* c);
  /// Destroys every child of an object, as lists do before they are filled again.
  static void DestroyChildren(Object& parent);
  /// Runs the creation callbacks of a newly built tree in layout order and queues its start.
  void Awaken(Object& tree);
  void QueueStart(Object& tree);
  void WatchRoutines(Component& c);

  // Frames.
  void RunFrame();
  /// Runs frames until Quit, sleeping at rest. Returns the exit status.
  int Run();
  void Quit() { quit_ = true; }
  /// Asks for the next frame even if nothing visible changed (timers, held presses).
  void WantFrame() { want_frame_ = true; }
  void MarkChanged() { dirty_ = true; }
  bool Dirty() const { return dirty_; }
  /// The layout's size: 1080 units high and at least 1920 wide, wider on wide windows.
  Vec2 ScreenSize() const { return screen_size_; }
  Vec2 PixelToLayout(Vec2 pixel) const;
  void Inject(const InputEvent& e);
  /// Redraws now (the playtest's screenshots) whether or not anything changed.
  void Draw();
  /// Places every object (containers, sliders, scroll views) without drawing.
  void Arrange();
  /// Without drawing, frames only place objects; Draw still draws. The playtest driver draws only for pictures.
  void SetDrawing(bool on) { drawing_ = on; }
  /// Seconds until something is due, or a negative number when nothing is.
  double NextWake() const;
  bool Resting() const;
  void UpdateOverlaps();

  // Errors that escaped a handler: logged and counted.
  static void ReportError(std::string_view where, std::exception_ptr e);
  static int ErrorCount() { return errors_; }
  static const std::string& LastError() { return last_error_; }
  /// Runs a callback, turning an escaping error into a report.
  template <class F>
  static void Guard(std::string_view where, F&& f) {
    try {
      f();
    } catch (...) {
      ReportError(where, std::current_exception());
    }
  }

 private:
  friend class Component;
  friend class Object;
  bool Due(const Wait& w) const;
  void ApplyPendingLoad();
  void RunStarts();
  void RunFixedSteps(double scaled);
  void RunUpdates();
  void RunRoutines();
  void RunInvokes();
  void FlushDestroyed();
  void Layout();
  void HandleEvent(const InputEvent& e);
  std::unique_ptr<Screen> BuildScreen(const std::string& name);
  void TearDown(Screen& s);

  static inline Engine* instance_ = nullptr;
  static inline int errors_ = 0;
  static inline std::string last_error_;

  Backend& backend_;
  EventSystem events_;
  ScreenBuilder builder_;
  std::vector<std::unique_ptr<Screen>> screens_;
  std::unique_ptr<Object> keep_alive_;
  struct Pending {
    std::string name;
    bool on_top;
  };
  std::vector<Pending> pending_;
  std::vector<Handle<Component>> to_start_;
  std::vector<Handle<Component>> routine_owners_;
  std::vector<Routine> dead_routines_;  // stopped while one of them may be running; freed at the end of the frame
  std::vector<InputEvent> queued_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Component>> component_graveyard_;
  struct Invocation {
    Handle<Component> target;
    std::string op;
    double at;
  };
  std::vector<Invocation> invokes_;
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> overlaps_;
  double fixed_accumulator_ = 0;
  Vec2 screen_size_{kLayoutWidth, kLayoutHeight};
  float scale_ = 1;
  bool dirty_ = true, want_frame_ = false, quit_ = false, drawing_ = true;
};

}  // namespace xh

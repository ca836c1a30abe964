// Routines: work that waits across frames, written as C++20 coroutines. A routine runs at once up to its first
// wait; its owner component resumes it each frame once the wait is over, and destroying the owner ends it.
//
//   Routine Load_IE() {
//     co_await NextFrame();
//     co_await Seconds(0.5f);
//     co_await Child();          // runs the child routine to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace xh {

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { None, Frame, Scaled, Until, Child };
  Kind kind = Kind::None;
  double until = 0;                 // Scaled: the moment on the game clock
  std::function<bool()> condition;  // Until
  void* child = nullptr;            // Child: the address of the awaited routine's frame
  uint64_t frame = 0;               // the frame in which the wait began
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<> continuation;  // the parent routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Resume {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          auto parent = self.promise().continuation;
          return parent ? parent : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Resume{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  /// Awaiting a routine suspends the parent until the child has finished; a child's error passes to the parent.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(std::coroutine_handle<promise_type> parent) {
    h_.promise().continuation = parent;
    parent.promise().wait = {Wait::Kind::Child, 0, {}, h_.address()};
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
uint64_t FrameNow();
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    wait.frame = FrameNow();
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};
double ScaledNow();
}  // namespace detail

/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {{Wait::Kind::Frame, 0, {}, nullptr}}; }
/// Resumes once this many seconds of scaled game time have passed (never while the time scale is 0).
inline detail::WaitAwaiter Seconds(double s) { return {{Wait::Kind::Scaled, detail::ScaledNow() + s, {}, nullptr}}; }
/// Resumes on the first frame on which the condition holds.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
  return {{Wait::Kind::Until, 0, std::move(condition), nullptr}};
}

}  // namespace xh

/*
 * Keeps the game's clocks in static state: each frame reads a replaceable source of seconds and
 * derives real, unscaled and scaled time from the difference to the last reading.
 */
#include "platform/scene/time.h"

#include <chrono>

#include "platform/scene/routine.h"

namespace xh {
namespace {

double SteadySeconds() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

std::function<double()>& Clock() {
  static std::function<double()> clock = SteadySeconds;
  return clock;
}

}  // namespace

void Time::SetClock(std::function<double()> now) {
  Clock() = now ? std::move(now) : std::function<double()>(SteadySeconds);
  // Taking a fresh reading keeps the jump between two clocks out of the next frame.
  last_clock_ = Clock()();
}

double Time::ReadClock() { return Clock()(); }

double Time::BeginFrame() {
  const double now = Clock()();
  double real = now - last_clock_;
  last_clock_ = now;
  if (real < 0) real = 0;
  real_ += real;
  // A 2 s frame at scale 0.5 adds 2 to real time but 1/6 to scaled time.
  unscaled_delta_ = real > kMaxFrame ? kMaxFrame : real;
  delta_ = unscaled_delta_ * scale_;
  scaled_ += delta_;
  ++frames_;
  return delta_;
}

void Time::Reset() {
  delta_ = unscaled_delta_ = scaled_ = real_ = 0;
  scale_ = 1;
  frames_ = 0;
  last_clock_ = Clock()();
}

namespace detail {
double ScaledNow() { return Time::time(); }
uint64_t FrameNow() { return Time::frameCount(); }
}  // namespace detail

}  // namespace xh

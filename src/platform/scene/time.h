// The game's clocks. Real time comes from a clock that tests and the playtest driver can drive; scaled time
// advances by real frame time times the time scale. Fixed steps take 0.02 s of scaled time each.
#pragma once

#include <cstdint>
#include <functional>

namespace xh {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  /// The longest frame that counts: after a long sleep the game does not try to catch up on more.
  static constexpr double kMaxFrame = 1.0 / 3.0;

  static float deltaTime() { return float(delta_); }
  static float fixedDeltaTime() { return float(kFixedStep); }
  static double time() { return scaled_; }
  static double realtimeSinceStartup() { return real_; }
  static float timeScale() { return scale_; }
  static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  static uint64_t frameCount() { return frames_; }

  /// Replaces the source of real seconds (tests and playtest run a simulated clock).
  static void SetClock(std::function<double()> now);
  static double ReadClock();

  /// Called by the engine at the start of a frame; returns the scaled time to spend in fixed steps.
  static double BeginFrame();
  static void Reset();

 private:
  static inline double delta_ = 0, unscaled_delta_ = 0, scaled_ = 0, real_ = 0, last_clock_ = 0;
  static inline float scale_ = 1;
  static inline uint64_t frames_ = 0;
};

}  // namespace xh

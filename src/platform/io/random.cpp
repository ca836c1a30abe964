/*
 * Serves integers from a queue of scripted values first and, once that is empty, from one
 * generator, counting its draws. All state is file-wide and unlocked, so callers share a single
 * sequence.
 */
#include "platform/io/random.h"

#include <fmt/format.h>

#include <deque>
#include <random>

#include "platform/io/errors.h"

namespace xh {
namespace {

std::mt19937 engine;
std::uint32_t draws = 0;
std::deque<int> script;

}  // namespace

void Random::Seed(std::uint32_t seed) {
  engine.seed(seed);
  draws = 0;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  if (!script.empty()) {
    const int value = script.front();
    script.pop_front();
    if (value < min || value >= max) {
      throw IoError(fmt::format("scripted random value {} is outside the range [{}, {})", value, min, max));
    }
    return value;
  }
  // Widened to 64 bits because max - min can overflow an int. For [10, 20) and d = 2^31, (d * 10)
  // >> 32 is 5, giving 15.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t d = static_cast<std::uint32_t>(engine());
  ++draws;
  return static_cast<int>(min + static_cast<std::int64_t>((d * span) >> 32));
}

void Random::Script(std::vector<int> values) { script.assign(values.begin(), values.end()); }

void Random::ClearScript() { script.clear(); }

std::uint32_t Random::Draws() { return draws; }

}  // namespace xh

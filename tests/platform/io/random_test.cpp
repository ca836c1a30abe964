/*
 * Checks that Random turns draws of a standard mt19937 into half-open ranges by one fixed formula,
 * and that seeding replays the same results. A script of values, when set, is served before the
 * generator and leaves the count of draws alone. The generator, script and count are static state
 * shared by the whole process, so the fixture resets them around each test. Expected values come
 * from a second generator given the same seed.
 */
#include "platform/io/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "platform/io/errors.h"

namespace xh {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::ClearScript();
    // Seeding also sets the draw count back to 0, which the exact counts below rely on.
    Random::Seed(20240601);
  }
  void TearDown() override { Random::ClearScript(); }
};

// Replays depend on this exact mapping of draws to results, so it is checked against a generator of our own.
TEST_F(RandomTest, MapsEachDrawOntoTheRange) {
  struct Span {
    int min;
    int max;
  };
  const Span spans[] = {{0, 10}, {-5, 5}, {0, 1}, {7, 8}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-100, 1000000}};
  std::mt19937 reference(20240601);
  for (int round = 0; round < 200; ++round) {
    for (const Span& span : spans) {
      const std::uint64_t d = reference();
      // The subtraction is done in 64 bits because INT_MAX - INT_MIN is 4294967295, too big for
      // int; times a 32-bit draw it still fits in 64 bits.
      const std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(span.max) - span.min);
      const std::int64_t expected = span.min + static_cast<std::int64_t>((d * width) >> 32);
      const int got = Random::Range(span.min, span.max);
      ASSERT_EQ(got, expected) << "[" << span.min << ", " << span.max << ") round " << round;
      ASSERT_GE(got, span.min);
      ASSERT_LT(got, span.max);
    }
  }
  // A range with one possible result, such as [7, 8), takes a draw too, so the count depends on
  // the number of calls and not on the results.
  EXPECT_EQ(Random::Draws(), 200u * std::size(spans));
}

TEST_F(RandomTest, UsesTheStandardTwisterAndSeedReplays) {
  // The first output of the standard mt19937 at its default seed is 3499211612; over the widest range
  // that maps to INT_MIN + 3499211611.
  Random::Seed(5489);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 1351727963);

  Random::Seed(77);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
  Random::Seed(77);
  EXPECT_EQ(Random::Draws(), 0u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);
}

TEST_F(RandomTest, EveryValueOfASmallRangeComesUp) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

TEST_F(RandomTest, EmptyOrInvertedRangeGivesMinAndTakesNothing) {
  Random::Script({4});
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 3), 9);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(Random::Draws(), 0u);
  EXPECT_EQ(Random::Range(0, 10), 4);  // The scripted value is still there.
}

TEST_F(RandomTest, ScriptComesFirstThenDrawsResumeWhereTheyWere) {
  std::mt19937 reference(20240601);
  const std::uint64_t first_draw = reference();

  Random::Script({3, 0, 9});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 1), 0);
  EXPECT_EQ(Random::Range(-10, 10), 9);
  EXPECT_EQ(Random::Draws(), 0u);
  // The three scripted values took nothing from the generator, so this call gets its first output.
  EXPECT_EQ(Random::Range(0, 1000), static_cast<int>((first_draw * 1000) >> 32));
  EXPECT_EQ(Random::Draws(), 1u);
}

TEST_F(RandomTest, ClearedScriptIsForgotten) {
  Random::Script({1, 2});
  Random::ClearScript();
  Random::Range(0, 10);
  EXPECT_EQ(Random::Draws(), 1u);
}

TEST_F(RandomTest, ScriptedValueOutsideItsRangeThrows) {
  struct Case {
    int value;
    int min;
    int max;
    const char* message;
  };
  // Both edges are tried: 10 is refused because the maximum is exclusive.
  const Case cases[] = {{10, 0, 10, "10 is outside the range [0, 10)"}, {-1, 0, 10, "-1 is outside the range [0, 10)"}};
  for (const Case& c : cases) {
    Random::Script({c.value});
    try {
      Random::Range(c.min, c.max);
      ADD_FAILURE() << "no error for " << c.value;
    } catch (const IoError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace xh

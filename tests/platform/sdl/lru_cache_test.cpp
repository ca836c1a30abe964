/*
 * Checks what the cache evicts and how it adds up bytes, using values that can be moved but not
 * copied and that count themselves. Tests put values with stated sizes, then compare the cache's
 * totals with the number still alive. The counter is declared before the cache so that it outlives
 * the values pointing at it.
 */
#include "platform/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace xh::sdl {
namespace {

// Values that count how many of them are alive, to catch leaks and double frees.
struct Counted {
  explicit Counted(int& alive) : alive_(&alive) { ++*alive_; }
  // The source gives up its pointer, so a move leaves the count alone and the last holder takes
  // one off.
  Counted(Counted&& o) noexcept : alive_(std::exchange(o.alive_, nullptr)) {}
  Counted& operator=(Counted&&) = delete;
  ~Counted() {
    if (alive_) --*alive_;
  }
  int* alive_;
};

TEST(LruCache, DropsTheLeastRecentlyUsedBeyondItsBudget) {
  int alive = 0;
  LruCache<std::string, Counted> cache(100);
  cache.Put("a", Counted(alive), 40);
  cache.Put("b", Counted(alive), 40);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now more recent than "b"
  // 40 + 40 + 40 = 120 is over 100; dropping "b" brings it to 80.
  cache.Put("c", Counted(alive), 40);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_NE(cache.Find("a"), nullptr);
  EXPECT_NE(cache.Find("c"), nullptr);
  EXPECT_EQ(cache.bytes(), 80u);
  EXPECT_EQ(alive, 2);
}

TEST(LruCache, KeepsANewValueThatAloneIsOverBudget) {
  int alive = 0;
  LruCache<int, Counted> cache(10);
  cache.Put(1, Counted(alive), 5);
  cache.Put(2, Counted(alive), 50);
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_NE(cache.Find(2), nullptr);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(alive, 1);
}

TEST(LruCache, ReplacingAndErasingKeepTheCountRight) {
  int alive = 0;
  {
    LruCache<int, Counted> cache(1000);
    cache.Put(1, Counted(alive), 10);
    cache.Put(1, Counted(alive), 30);
    EXPECT_EQ(cache.bytes(), 30u);
    cache.Put(2, Counted(alive), 20);
    cache.Put(3, Counted(alive), 20);
    cache.EraseIf([](int k) { return k >= 2; });
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 30u);
    cache.Erase(1);
    // A key that is not there changes nothing.
    cache.Erase(7);
    EXPECT_EQ(cache.bytes(), 0u);
    cache.Put(4, Counted(alive), 5);
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace xh::sdl

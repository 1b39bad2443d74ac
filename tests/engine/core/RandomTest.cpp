/*
 * Checks the bounds, the rough evenness and the repeatability of Random's draws. Every generator
 * has a fixed seed, so a run either passes each time or fails each time.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/core/Random.h"

using eng::Random;

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
  Random r(42);
  bool seen[3] = {};
  for (int i = 0; i < 1000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // The fatal assertions above leave the test first, so v is a valid index here.
    seen[v] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty range yields its lower bound";
  EXPECT_EQ(r.Range(-2, -1), -2);
}

TEST(RandomTest, FloatDrawsAndCoinTossAreUniformAndSeeded) {
  Random a(7), b(7), c(8);
  int heads = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = a.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ASSERT_EQ(v, b.Value()) << "same seed, same sequence";
  }
  for (int i = 0; i < 10000; ++i) heads += c.CoinToss();
  // For 10000 fair tosses the standard deviation is 50, so 300 allows six of them.
  EXPECT_NEAR(heads, 5000, 300);
  float f = c.Range(2.0f, 4.0f);
  EXPECT_GE(f, 2.0f);
  EXPECT_LE(f, 4.0f);
}

// A seed that made no difference would replay one track for every player: each seed starts a
// sequence of its own, and seeding again starts it over.
TEST(RandomTest, DifferentSeedsGiveDifferentSequences) {
  const uint64_t seeds[] = {0, 1, 2, 3, 7, 8, 42, 1u << 31, 20261223, ~0ull};
  // Sixteen draws out of 1000 values make a chance match between two seeds practically impossible.
  auto first = [](uint64_t seed) {
    Random r(seed);
    std::vector<int> draws;
    for (int i = 0; i < 16; ++i) draws.push_back(r.Range(0, 1000));
    return draws;
  };
  for (size_t i = 0; i < std::size(seeds); ++i)
    for (size_t j = i + 1; j < std::size(seeds); ++j)
      EXPECT_NE(first(seeds[i]), first(seeds[j])) << "seeds " << seeds[i] << " and " << seeds[j];

  Random r(42);
  const std::vector<int> start = first(42);
  // Moves the state on, so that the replay below can only come from Seed.
  for (int i = 0; i < 100; ++i) r.Value();
  r.Seed(42);
  std::vector<int> again;
  for (int i = 0; i < 16; ++i) again.push_back(r.Range(0, 1000));
  EXPECT_EQ(again, start) << "seeding again replays the sequence";
}

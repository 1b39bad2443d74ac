#include <gtest/gtest.h>

#include "engine/core/Random.h"

using eng::Random;

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
  Random r(42);
  bool seen[3] = {};
  for (int i = 0; i < 1000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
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
  EXPECT_NEAR(heads, 5000, 300);
  float f = c.Range(2.0f, 4.0f);
  EXPECT_GE(f, 2.0f);
  EXPECT_LE(f, 4.0f);
}

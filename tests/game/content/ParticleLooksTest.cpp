// The effects' particles: every effect the game plays has a look; particles start at the effect,
// spread, shrink and fade out by the end of the play.
#include "game/content/ParticleLooks.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ParticleLooksTest, EveryEffectSpreadsFromItsOriginAndFadesOutByItsEnd) {
  for (const char* look : {"coin_sparkle", "power_burst", "player_save", "crash", "revive", "new_best"}) {
    SCOPED_TRACE(look);
    const int n = content::ParticleCount(look);
    ASSERT_GT(n, 4);
    double spreadStart = 0, spreadLate = 0;
    for (int i = 0; i < n; ++i) {
      // One particle is followed by its index through the start, 0.6 of the play and the end.
      const content::Particle a = content::ParticleAt(look, i, 0, 1, 0x123456);
      const content::Particle b = content::ParticleAt(look, i, 0.6f, 1, 0x123456);
      const content::Particle end = content::ParticleAt(look, i, 1, 1, 0x123456);
      EXPECT_FLOAT_EQ(a.alpha, 1);
      EXPECT_GT(a.size, 0);
      // Shrinking is asked of each particle, not of the average.
      EXPECT_LT(b.size, a.size);
      EXPECT_FLOAT_EQ(end.alpha, 0);
      EXPECT_GE(end.offset.y, -2.5) << "effects start chest high: never into the ground";
      spreadStart += std::hypot(a.offset.x, a.offset.z);
      spreadLate += std::hypot(b.offset.x, b.offset.z);
    }
    // Summed over the whole effect, so a single particle may drift inwards. Height is left out:
    // rising or falling alone does not count as spreading.
    EXPECT_GT(spreadLate, spreadStart) << "they move out";
  }
}

TEST(ParticleLooksTest, APowerBurstTakesItsTintAndAnUnknownLookThrowsNothing) {
  bool tinted = false;
  // One particle in the exact tint is enough, which leaves room for other colours in the burst.
  for (int i = 0; i < content::ParticleCount("power_burst"); ++i)
    tinted = tinted || content::ParticleAt("power_burst", i, 0.1f, 0.7f, 0xFF9F1C).rgb == 0xFF9F1C;
  EXPECT_TRUE(tinted);
  EXPECT_EQ(content::ParticleCount("fireworks"), 0);
  // A count of 0 already draws nothing; the zero size covers a caller that asks for a particle
  // anyway.
  EXPECT_EQ(content::ParticleAt("fireworks", 0, 0.1f, 1, 0).size, 0);
}

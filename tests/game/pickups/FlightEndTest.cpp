// A flight does not end where the runner would come down into a row barred in every lane: on
// the way down she can change lane but neither jump nor roll.
#include <gtest/gtest.h>

#include <vector>

#include "fairness/lib/QuickRun.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"

namespace {

struct FlightRun : fairness::QuickRun {
  FlightRun() : QuickRun({11, true, false}) { Step(30); }
  // Large barricades `ahead` units in front of the runner in the given lanes.
  std::vector<eng::SceneObject*> Bars(double ahead, std::vector<int> lanes) {
    std::vector<eng::SceneObject*> out;
    const double z = PlayerScript::instance()->object().position().z + ahead;
    for (int lane : lanes) out.push_back(Place({pilot::Kind::LargeBar, lane, z}));
    return out;
  }
  void Fly() {
    PlayerPowerManager::instance()->EnableJetPack();
    Step(60);  // up at the ceiling
  }
};

}  // namespace

TEST(FlightEndTest, TheFlightGoesOnWhileTheLandingHasABarredRowAndEndsOnceItIsPast) {
  FlightRun run;
  run.Fly();
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  ASSERT_TRUE(powers->isJetpackEnabled);
  std::vector<eng::SceneObject*> bars = run.Bars(60, {0, 1, 2});
  powers->DisableJetPack();
  EXPECT_TRUE(powers->isJetpackEnabled);
  EXPECT_FALSE(powers->isJetPackJustTurnedOff);
  // It looks again a moment later and ends once the row is behind the stretch it needs.
  for (int i = 0; i < 60 * 3 && powers->isJetpackEnabled; ++i) run.Step();
  EXPECT_FALSE(powers->isJetpackEnabled);
  EXPECT_TRUE(powers->isJetPackJustTurnedOff);
  EXPECT_GT(PlayerScript::instance()->object().position().z, bars[0]->position().z);
}

TEST(FlightEndTest, AFreeLaneOrARowOutOfReachLetsTheFlightEndOnTime) {
  for (const auto& [ahead, lanes] : std::vector<std::pair<double, std::vector<int>>>{{60, {0, 2}}, {600, {0, 1, 2}}}) {
    FlightRun run;
    run.Fly();
    run.Bars(ahead, lanes);
    PlayerPowerManager* powers = PlayerPowerManager::instance();
    powers->DisableJetPack();
    EXPECT_FALSE(powers->isJetpackEnabled) << ahead << " ahead, " << lanes.size() << " lanes";
    EXPECT_TRUE(powers->isJetPackJustTurnedOff);
  }
}

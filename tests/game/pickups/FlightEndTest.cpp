// A flight does not end where the runner would come down into a row barred in every lane: on
// the way down she can change lane but neither jump nor roll.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/track/ObjectPoolingManager.h"

namespace {

struct FlightRun {
  FlightRun() : world(eng::WorldConfig{11}) {
    MyGame::gameState = MyGame::GameState::None;
    world.prefs().SetInt("Tutorial", 1);
    RegisterGame(world);
    autopilot::QuickStart(world);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
  }
  ~FlightRun() {
    world.Shutdown();
    MyGame::gameState = MyGame::GameState::None;
  }
  // Large barricades `ahead` units in front of the runner in the given lanes.
  std::vector<eng::SceneObject*> Bars(double ahead, std::vector<int> lanes) {
    std::vector<eng::SceneObject*> out;
    const double z = PlayerScript::instance()->object().position().z + ahead;
    for (int lane : lanes) {
      eng::SceneObject* o = ObjectPoolingManager::instance()->largeBarigadePool->GetObject();
      o->SetPosition({GameManager::Instance()->lanePositions[static_cast<size_t>(lane)], 0, z});
      o->SetActive(true);
      out.push_back(o);
    }
    return out;
  }
  void Fly() {
    PlayerPowerManager::instance()->EnableJetPack();
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);  // up at the ceiling
  }
  eng::World world;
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
  for (int i = 0; i < 60 * 3 && powers->isJetpackEnabled; ++i) run.world.Step(1.0 / 60);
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

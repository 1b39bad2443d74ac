/*
 * Builds a play scene whose services point at the fixture's own ad network, and clears the run's
 * statics before and after each test, because they outlive the world and would carry over into the
 * next one.
 */
#include "support/AdsPlayScene.h"

#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

namespace testsupport {

namespace {
void ResetRunStatics() {
  MyGame::gameState = MyGame::GameState::None;
  GameManager::isRewarded2xEnabled = false;
  GameManager::rewardMode = GameManager::RewardMode::None;
}
}  // namespace

AdsPlaySceneTest::AdsPlaySceneTest(uint64_t seed)
    : net(platform::TestAdNetwork::Fill::Fill, 0.5, 5.0), world(Config(seed)) {}

eng::WorldConfig AdsPlaySceneTest::Config(uint64_t seed) {
  // Runs while `world` is being constructed; `net` and `services` are declared before it, so both
  // already exist and outlive the world that points to them.
  services.ads = &net;
  return eng::WorldConfig{.seed = seed, .services = &services};
}

void AdsPlaySceneTest::SetUp() {
  ResetRunStatics();
  LoadAnsweredPlayScene(world);
  Seconds(1);
}

void AdsPlaySceneTest::TearDown() { ResetRunStatics(); }

void AdsPlaySceneTest::Seconds(double s) { StepSeconds(world, s); }

bool AdsPlaySceneTest::Press(const char* name) { return PressVisible(world, name); }

}  // namespace testsupport

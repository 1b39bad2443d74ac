// A revive or a save in the real play scene: the run's first train is hit head on, and whichever
// way the run goes on, she comes back in open air, blinking, with nothing left of what stood in
// her lane for the cleared stretch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/menus/ReviveOffer.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerBlink.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackLayout.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

enum class Way { Coins, Video, VantrelSave };
struct Case {
  const char* name;
  Way way;
};
constexpr Case kCases[] = {{"coin revive", Way::Coins}, {"video revive", Way::Video}, {"Vantrel save", Way::VantrelSave}};

// Active pooled obstacles in `laneX` whose footprint reaches into [fromZ, toZ].
int ObstaclesInLane(double laneX, double fromZ, double toZ) {
  ObjectPoolingManager& pools = *ObjectPoolingManager::instance();
  World& w = *World::CurrentOrNull();
  int n = 0;
  auto count = [&](const Ref<ObjectPooling>& pool, double back, double front) {
    for (ObjectId id : pool->objectArrayList) {
      SceneObject* o = w.Get(id);
      if (!o || !o->activeSelf() || std::abs(o->position().x - laneX) > 1) continue;
      if (o->position().z + front >= fromZ && o->position().z - back <= toZ) ++n;
    }
  };
  count(pools.redTrainPool, 0, track::kTrainLength);
  count(pools.greenTrainPool, 0, track::kTrainLength);
  count(pools.slantTrainPool, 0, track::kTrainLength);
  count(pools.smallBarricadePool, 0.5, 0.5);
  count(pools.largeBarricadePool, 0.5, 0.5);
  return n;
}

TEST(RunnerRecoveryTest, EveryWayBackClearsHerLaneAndSheBlinksInOpenAir) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    testsupport::GameWorld game;
    ASSERT_TRUE(game.StartRun());
    GameStats& stats = *GameManager::Instance()->gameStats.get();
    stats.SetCoinsCount(1000);
    stats.SetHighScore(100000);  // no new best to wait through
    PlayerPowerManager& powers = *PlayerPowerManager::instance();
    if (c.way == Way::VantrelSave) powers.isVantrelRunPower = true;
    PlayerScript& runner = *PlayerScript::instance();
    const double laneX = runner.object().position().x;
    ASSERT_GT(ObstaclesInLane(laneX, runner.object().position().z, runner.object().position().z + 200), 0)
        << "the first block has a train ahead of her";

    // Runs head on into it: a crash, or the save that absorbs it.
    const float before = runner.object().position().z;
    for (int i = 0; i < 600 && MyGame::gameState != MyGame::GameState::GameOver && !RunnerBlink::Instance()->blinking(); ++i)
      game.Seconds(1.0 / 60);
    if (c.way != Way::VantrelSave) {
      ASSERT_EQ(MyGame::gameState, MyGame::GameState::GameOver) << "she ran into the train";
      game.Seconds(1.1);
      GameOverMenu* screen = game.world().FindComponent<GameOverMenu>();
      ASSERT_NE(screen, nullptr);
      if (c.way == Way::Coins)
        ASSERT_TRUE(game.Press("SaveButton"));
      else
        screen->offer()->ContinioueInGameCallBack();
    }
    RunnerBlink& blink = *RunnerBlink::Instance();
    ASSERT_TRUE(blink.blinking()) << "the grace shows";
    const double z = runner.object().position().z;
    EXPECT_GT(z, before + 50) << "the crash was at the train, well into the run";
    EXPECT_EQ(ObstaclesInLane(laneX, z - 1, z + Settings().reviveClearDistance), 0) << "her lane is clear";
    EXPECT_TRUE(GamePlayManager::Instance()->RunnerIsClear()) << "nothing solid around or just ahead of her";

    // She blinks while she runs on, and ends it shown.
    auto* model = runner.playerFBX.Get<MeshRenderer>();
    ASSERT_NE(model, nullptr);
    bool hidden = false;
    for (int i = 0; i < 90; ++i) {
      game.Seconds(1.0 / 60);
      hidden = hidden || !model->enabled();
      EXPECT_TRUE(GamePlayManager::Instance()->RunnerIsClear() || i > 60) << "frame " << i;
    }
    EXPECT_TRUE(hidden) << "a blink";
    EXPECT_FALSE(blink.blinking());
    EXPECT_TRUE(model->enabled()) << "shown once the grace is over";
    EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
    EXPECT_GT(runner.object().position().z, z + 40) << "running on";
  }
}

}  // namespace

namespace {

// A save on a train's roof keeps the roof under her; the train ahead in her lane still goes.
TEST(RunnerRecoveryTest, ASaveOnARoofKeepsTheTrainUnderHer) {
  testsupport::GameWorld game;
  ASSERT_TRUE(game.StartRun());
  PlayerScript& runner = *PlayerScript::instance();
  const Vec3 at = runner.object().position();
  ObjectPoolingManager& pools = *ObjectPoolingManager::instance();
  SceneObject* under = pools.redTrainPool->GetObject();
  under->SetPosition({at.x, 0, at.z - 10});
  under->SetActive(true);
  SceneObject* ahead = pools.greenTrainPool->GetObject();
  ahead->SetPosition({at.x, 0, at.z + 40});
  ahead->SetActive(true);
  runner.object().SetPosition({at.x, track::kTrainHeight, at.z});
  HudController::Instance()->DoubleTapSavePlayer();
  EXPECT_TRUE(under->activeSelf()) << "the roof she stands on";
  EXPECT_FALSE(ahead->activeSelf()) << "the train ahead of her";
}

}  // namespace

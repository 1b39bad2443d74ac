// The runner rig as the play scene builds it: gestures through the real input reach the runner,
// the camera follows it and the footsteps run while it runs.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MenuManager.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/track/PlatformManager.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {
// Runs the built play scene and feeds it pointer events, so a gesture passes through input and
// recogniser before it reaches the runner. SetUp loads the scene, steps it, starts the run the way
// the menu does and steps again, and the test relies on that order to find the run screen current
// and the state Playing. Swipe holds the press for four frames and steps once after the release so
// that it is handled. The game state outlives the world, so TearDown resets it.
class RunnerInPlaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::LoadAnsweredPlayScene(world);
    Step(2);
    testsupport::StartRunAsTheMenuDoes();
    Step(2);
  }
  void TearDown() override { MyGame::gameState = MyGame::GameState::None; }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  void Swipe(Vec2 from, Vec2 to) {
    world.input().FeedPointerDown(from);
    Step(4);
    world.input().FeedPointerUp(to);
    Step();
  }
  LogCapture log;
  World world;
};
}  // namespace

TEST_F(RunnerInPlaySceneTest, ASwipeOnTheRunScreenMovesTheRunnerAndTheCameraFollows) {
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::HUDController);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  PlayerScript* runner = PlayerScript::instance();
  ASSERT_NE(runner, nullptr);
  SceneObject& player = runner->object();
  const double z0 = player.position().z;
  Swipe({300, 640}, {420, 640});
  EXPECT_EQ(runner->currentLane, 2);
  // Half a second is enough to finish the lane change, so x can be compared exactly with the
  // lane's position.
  Step(30);
  EXPECT_DOUBLE_EQ(player.position().x, GameManager::Instance()->lanePositions[2]);
  EXPECT_GT(player.position().z, z0 + 10);
  SceneObject* cam = GamePlayManager::Instance()->mainCamera.get();
  ASSERT_NE(cam, nullptr);
  // The camera keeps 20 units behind her along the track, while sideways the next check asks just
  // that it has moved towards her lane.
  EXPECT_NEAR(cam->position().z, player.position().z - 20, 1e-6);
  EXPECT_GT(cam->position().x, 0);
  EXPECT_TRUE(SoundManager::Instance()->otherLoop->isPlaying());
  EXPECT_TRUE(SoundManager::Instance()->BGM->isPlaying());
}

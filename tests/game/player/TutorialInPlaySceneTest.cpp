// The tutorial as a new player meets it in the real play scene, played by the autopilot.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/player/TutorialManager.h"
#include "game/scenes/GameContent.h"

using namespace eng;

namespace {

// Each prompt's showings over `seconds` of a run.
struct Showings {
  int jump = 0, roll = 0, lanes = 0;
};
// Counts how often each prompt appears, not how long it stays: a showing counts on the frame where
// its arrow is active and was not the frame before. An arrow up for two seconds therefore adds 1,
// though about 120 frames see it.
Showings PlayFor(World& world, double seconds) {
  Showings seen;
  bool was[3] = {false, false, false};
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    world.Step(1.0 / 60);
    TutorialManager* t = TutorialManager::Instance();
    // A frame without a manager is skipped and leaves `was` as it stood.
    if (!t) continue;
    const bool now[3] = {t->upArrow.activeSelf(), t->DownArrow.activeSelf(), t->LeftRight.activeSelf()};
    int* counts[3] = {&seen.jump, &seen.roll, &seen.lanes};
    for (int i = 0; i < 3; ++i) {
      if (now[i] && !was[i]) ++*counts[i];
      was[i] = now[i];
    }
  }
  return seen;
}

}  // namespace

TEST(TutorialInPlaySceneTest, TheFirstRunTeachesTheThreeGesturesAndTheNextShowsNone) {
  // The game state is static and outlives any one world, so a test that ran earlier could leave it
  // set.
  MyGame::gameState = MyGame::GameState::None;
  World world(WorldConfig{.seed = 2});
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  ASSERT_EQ(world.prefs().GetInt("Tutorial", -1), 0) << "a fresh save starts with the tutorial on";

  const Showings first = PlayFor(world, 60);
  EXPECT_GE(first.jump, 1);
  EXPECT_GE(first.roll, 1);
  EXPECT_GE(first.lanes, 1);
  EXPECT_EQ(world.prefs().GetInt("SETCOUNT"), TutorialManager::kLearnedAll);
  EXPECT_EQ(world.prefs().GetInt("Tutorial"), 1);

  // The second run starts in the same world, so what the first run saved is what silences its
  // prompts.
  autopilot::QuickStart(world);
  const Showings second = PlayFor(world, 30);
  EXPECT_EQ(second.jump + second.roll + second.lanes, 0);
  // The lookout may be gone or merely inactive; either passes.
  const SceneObject* lookout = world.FindWithTag("TutorialLookout");
  EXPECT_TRUE(!lookout || !lookout->activeSelf()) << "the lookout leaves the physics";
}

// The way search works on a model of the runner; here its ways are played into the game. Blocks
// of the library, in random draws, are laid in a quick-started run from the obstacle pools, the
// search finds a way over the same obstacles, and the way's gestures go in as swipes through
// the input, frame by frame, as a recorded replay feeds them: the runner passes every block
// without a crash, at every speed of a run.
#include <gtest/gtest.h>

#include <random>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "fairness/lib/Proofs.h"
#include "fairness/lib/QuickRun.h"
#include "game/autopilot/WayPilot.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"

using namespace fairness;

namespace {

constexpr float kSwipePixels = 160;

// A quick-started run on an empty track, with swipes fed through the input as a replay feeds
// them: a press before one frame, the move and release before the next.
struct TestRun : QuickRun {
  explicit TestRun(uint64_t seed) : QuickRun({seed, true, false}) {}
  void Swipe(Gesture g) {
    eng::Vec2 d;
    switch (g) {
      case Gesture::Left: d = {-kSwipePixels, 0}; break;
      case Gesture::Right: d = {kSwipePixels, 0}; break;
      case Gesture::Up: d = {0, kSwipePixels}; break;
      case Gesture::Down: d = {0, -kSwipePixels}; break;
      case Gesture::None: return;
    }
    const eng::Input& in = world().input();
    const eng::Vec2 a{in.screenWidth() * 0.5f, in.screenHeight() * 0.4f};
    pendingUp = {a.x + d.x, a.y + d.y};
    world().input().FeedPointerDown(a);
    upDue = true;
  }
  void Step() {
    QuickRun::Step();
    if (upDue) {
      world().input().FeedPointerMove(pendingUp);
      world().input().FeedPointerUp(pendingUp);
      upDue = false;
    }
  }
  Motion motion;
  eng::Vec2 pendingUp;
  bool upDue = false;
};

// Frames from feeding a swipe's first half to the frame whose move it changes.
int SwipeLatency(uint64_t seed) {
  TestRun run(seed);
  for (int i = 0; i < 30; ++i) run.Step();
  PlayerScript* runner = PlayerScript::instance();
  const double x0 = runner->object().position().x;
  run.Swipe(Gesture::Left);
  for (int k = 0; k < 10; ++k) {
    run.Step();
    if (runner->object().position().x < x0 - 1e-6) return k;
  }
  return -1;
}


// Lays five library blocks in random draws ahead of a quick-started run at one of the run's
// speeds, finds a way over them and, with `follow`, swipes it in. The z where she crashed, or a
// negative number when she got past the last block.
double PlayFiveBlocks(uint64_t seed, int latency, bool follow, int* gestures) {
  const std::vector<const track::BlockLayout*> blocks = AllBlocks();
  TestRun run(seed);
  run.motion = ReadMotion(run.world());
  const double speed = run.motion.speeds[static_cast<size_t>(seed - 1) % run.motion.speeds.size()];
  for (int i = 0; i < 20; ++i) run.Step();  // the first segments laid, the runner on her way
  PlayerScript* runner = PlayerScript::instance();
  GamePlayGUI* gui = GamePlayGUI::Instance();
  if (!runner || !gui) return 0;
  // This speed for the whole stretch: the score's speed steps are taken as done.
  gui->speedCheck1 = gui->speedCheck2 = gui->speedCheck3 = true;
  runner->speed = static_cast<float>(speed);
  run.Step();

  std::mt19937_64 rng(seed);
  Course course;
  const double z0 = runner->object().position().z;
  for (int b = 0; b < 5; ++b) {
    const track::BlockLayout* layout = blocks[1 + rng() % (blocks.size() - 1)];
    course.AddBlock({layout, z0 - track::kFirstRowAhead + 60 + track::kSegmentLength * b, (rng() & 1) != 0,
                     static_cast<uint32_t>(rng())});
  }
  course.Finish();
  for (const Obstacle& o : course.obstacles()) run.Place(o);

  // The search plans from the runner as she will be once the first swipe can take effect.
  RunnerModel model(run.motion, course);
  RunnerState start = model.Running(runner->currentLane, runner->object().position().z, speed);
  for (int k = 0; k < latency; ++k) model.Step(start, speed);
  const double goal = course.EndZ() + 3;
  const Way way = FindWay(model, start, speed, goal);
  EXPECT_TRUE(way.found) << "seed " << seed << ": " << Explain(way);
  if (gestures) *gestures = static_cast<int>(way.gestures.size());

  size_t next = 0;
  for (int frame = -latency; runner->object().position().z < goal && frame < 60 * 60; ++frame) {
    if (follow && next < way.gestures.size() && way.gestures[next].frame == frame + latency)
      run.Swipe(way.gestures[next++].gesture);
    run.Step();
    if (run.crashed()) {
      if (follow)
        ADD_FAILURE() << "seed " << seed << " speed " << speed << ": crashed at z " << runner->object().position().z
                      << " lane " << runner->currentLane << " y " << runner->object().position().y << " after "
                      << next << " of " << way.gestures.size() << " gestures";
      return runner->object().position().z;
    }
  }
  return -1;
}

}  // namespace

TEST(ModelAgainstGameTest, WaysTheSearchFindsPassTheSameBlocksInTheGameWithoutACrash) {
  const int latency = SwipeLatency(3);
  // The autopilot plans with the same wait between a swipe sent and the frame it moves.
  EXPECT_EQ(latency, WayPilot::kSwipeFrames);
  ASSERT_GE(latency, 0) << "a swipe never moved the runner";
  int played = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    int gestures = 0;
    EXPECT_LT(PlayFiveBlocks(seed, latency, true, &gestures), 0) << "seed " << seed;
    played += gestures;
    // The same blocks without the gestures end the run: the way was needed.
    EXPECT_GT(PlayFiveBlocks(seed, latency, false, nullptr), 0) << "seed " << seed;
  }
  EXPECT_GT(played, 20);
}

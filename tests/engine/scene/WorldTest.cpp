// The frame loop's fixed physics steps: as many as the frame's time holds, so physics keeps real
// time at any frame rate, up to a cap that keeps a long stall from spiralling.
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace eng;

namespace {

struct StepCounter : Component {
  int steps = 0;
  void PhysicsTick() override { ++steps; }
};

}  // namespace

TEST(WorldTest, PhysicsStepsKeepRealTimeAtEveryFrameRate) {
  struct Case {
    double fps;
    int perFrame;  // physics steps of 1/60 s each frame is due
  } cases[] = {{60, 1}, {30, 2}, {20, 3}, {12, 5}, {7.5, 8}};
  for (const Case& c : cases) {
    World w;
    auto& counter = w.Create("counter").Add<StepCounter>();
    w.Step(1.0 / c.fps);  // the frame that begins it
    const int before = counter.steps;
    const int frames = static_cast<int>(c.fps * 2 + 0.5);
    for (int f = 0; f < frames; ++f) {
      const int was = counter.steps;
      w.Step(1.0 / c.fps);
      EXPECT_EQ(counter.steps - was, c.perFrame) << c.fps << " fps, frame " << f;
    }
    EXPECT_EQ(counter.steps - before, 120) << c.fps << " fps: two seconds are 120 steps";
  }
}

TEST(WorldTest, AStalledFrameRunsAtMostEightStepsAndDropsTheRest) {
  World w;
  auto& counter = w.Create("counter").Add<StepCounter>();
  w.Step(1.0 / 60);
  const int before = counter.steps;
  w.Step(1.0);  // a one-second stall: 60 steps due
  EXPECT_EQ(counter.steps - before, 8);
  w.Step(1.0 / 60);
  EXPECT_EQ(counter.steps - before, 9) << "the backlog is dropped, not caught up on later frames";
}

TEST(WorldTest, PausedTimeRunsNoPhysicsSteps) {
  World w;
  auto& counter = w.Create("counter").Add<StepCounter>();
  w.Step(1.0 / 60);
  w.SetTimeScale(0);
  const int before = counter.steps;
  for (int f = 0; f < 30; ++f) w.Step(1.0 / 30);
  EXPECT_EQ(counter.steps, before);
  w.SetTimeScale(1);
  w.Step(1.0 / 30);
  EXPECT_EQ(counter.steps - before, 2);
}

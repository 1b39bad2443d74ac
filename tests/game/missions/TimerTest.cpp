// The countdown to the next daily word: the time left until local midnight, once a second.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/missions/Timer.h"

using namespace eng;

namespace {

class TimerTest : public ::testing::Test {
 protected:
  // Shows a countdown at that local time of day.
  void ShowAt(int hour, int minute, int second) {
    clock.SetLocal(2026, 6, 15, hour, minute, second);
    World::BuildScope batch(world);  // wired before it first shows, as a scene builds it
    auto& o = world.Create("Countdown");
    text = &o.Add<Text>();
    o.Add<Timer>().timerText = text;
  }
  // `seconds` of frames with the wall clock moving along.
  void Run(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      clock.Advance(1);
      for (int f = 0; f < 60; ++f) world.Step(1.0 / 60);
    }
  }
  std::string Shown() const { return text->text(); }

  ManualClock clock;
  World world{WorldConfig{.seed = 1, .clock = &clock}};
  Text* text = nullptr;
};

}  // namespace

TEST_F(TimerTest, ShowsTheTimeLeftUntilMidnight) {
  struct Case {
    int h, m, s;
    const char* shown;
  };
  const Case cases[] = {
      {21, 30, 15, "2 : 29 : 45"}, {21, 30, 1, "2 : 29 : 59"}, {10, 0, 2, "13 : 59 : 58"},
      {8, 55, 20, "15 : 04 : 40"}, {12, 0, 0, "12 : 00 : 00"}, {23, 59, 59, "0 : 00 : 01"},
      {0, 0, 0, "0 : 00 : 00"},
  };
  for (const Case& c : cases) {
    ShowAt(c.h, c.m, c.s);
    EXPECT_EQ(Shown(), c.shown) << "shown at once, at " << c.h << ":" << c.m << ":" << c.s;
    world.Step(0.1);
    EXPECT_EQ(Shown(), c.shown) << "first tick";
    world.Destroy(text->objectId());
    world.Step(1.0 / 60);
  }
}

TEST_F(TimerTest, CountsDownOnceASecondAndRollsOverAtMidnight) {
  ShowAt(23, 59, 57);
  EXPECT_EQ(Shown(), "0 : 00 : 03");
  Run(1);
  EXPECT_EQ(Shown(), "0 : 00 : 02");
  Run(2);
  EXPECT_EQ(Shown(), "0 : 00 : 00") << "the count ends at midnight, never reads a full day";
  Run(1);
  EXPECT_EQ(Shown(), "23 : 59 : 59");
  auto* timer = world.FindComponent<Timer>();
  EXPECT_EQ(timer->hours, 23);
  EXPECT_EQ(timer->minutes, 59);
  EXPECT_EQ(timer->seconds, 59);
}

TEST_F(TimerTest, KeepsCountingWhilePausedAndOnlyOnceAfterAShowingAgain) {
  ShowAt(20, 0, 0);
  EXPECT_EQ(Shown(), "4 : 00 : 00");
  world.SetTimeScale(0);
  Run(3);
  EXPECT_EQ(Shown(), "3 : 59 : 57") << "a paused run's panel counts down with the clock";
  world.SetTimeScale(1);

  // Hidden and shown again: one count, not two, so a second still lasts a second.
  auto* timer = world.FindComponent<Timer>();
  timer->object().SetActive(false);
  world.Step(1.0 / 60);
  timer->object().SetActive(true);
  world.Step(1.0 / 60);
  Run(1);
  EXPECT_EQ(Shown(), "3 : 59 : 56");
  EXPECT_EQ(world.sequences().RunningCount(timer->id()), 1);
}

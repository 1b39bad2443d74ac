// UI transitions: forward, reverse, delay, time scale and the finished binding.
#include "UiTestKit.h"

using namespace eng;
using namespace uitest;

namespace {

// Plays a tween that moves and scales a panel, and reads progress, position and scale after frames
// of chosen length. The easing is linear, so progress is elapsed time over duration and each
// expected value is simple arithmetic. The end of a play is observed through the probe, either by
// counting hits or by running an action that acts on the tween itself. The last test needs no
// world, since it evaluates the curves directly.
class UiTweenTest : public UiFixture {
 protected:
  // The two tracks share one progress p: y is -500 + 500 * p and the x and y scales are p. The
  // caller gets a reference to a component of the panel, which is valid only while the panel
  // lives.
  Tween& MakeTween(double duration) {
    SceneObject& panel = Box("Panel", 0, 0, 400, 300);
    Tween& t = panel.Add<Tween>().Move({0, -500}, {0, 0}).Scale({0, 0, 1}, {1, 1, 1});
    t.duration = duration;
    t.ease = Ease::Linear;
    t.OnFinished(*probe, "Hit");
    return t;
  }
  static float Y(const Tween& t) { return t.GetComponent<RectTransform>()->anchoredPosition.y; }
  static double ScaleX(const Tween& t) { return t.object().localScale().x; }
};

}  // namespace

// One tween is used throughout, so each play starts from where the last one stopped, and the hit
// count adds up over the whole test.
TEST_F(UiTweenTest, PlaysForwardAndBackAlongTheSameCurve) {
  Tween& t = MakeTween(1.0);
  t.delay = 0.5;
  t.PlayForward();
  EXPECT_FLOAT_EQ(Y(t), -500) << "shows the start at once";
  EXPECT_DOUBLE_EQ(ScaleX(t), 0);
  world.Step(0.25);
  // The frames total 0.75 s, and 0.5 s of that is delay. The rest carries over into the play
  // instead of being dropped: progress 0.25, y = -500 + 125 = -375.
  world.Step(0.5);  // the delay ends a quarter into this frame
  EXPECT_FLOAT_EQ(t.progress(), 0.25f);
  EXPECT_FLOAT_EQ(Y(t), -375);
  EXPECT_DOUBLE_EQ(ScaleX(t), 0.25);

  t.delay = 0;
  t.PlayReverse();  // turns round where it is
  world.Step(0.125);
  EXPECT_FLOAT_EQ(t.progress(), 0.125f);
  // Only 0.125 is left to run back, so this frame overshoots, and the tween has to stop exactly on
  // its start.
  world.Step(0.5);
  EXPECT_FLOAT_EQ(Y(t), -500);
  EXPECT_FALSE(t.playing());
  // The forward play that was turned round never reached its end, so it adds no hit of its own.
  EXPECT_EQ(probe->hits, 1) << "finished at the start end";

  t.PlayForward();
  for (int i = 0; i < 10; ++i) world.Step(0.1);  // ten frame times add up a hair short of 1
  EXPECT_FLOAT_EQ(t.progress(), 1);
  EXPECT_FLOAT_EQ(Y(t), 0);
  EXPECT_EQ(probe->hits, 2) << "once per play";
  // A further frame at rest must not report the finish again.
  world.Step(0.1);
  EXPECT_EQ(probe->hits, 2);

  t.PlayForward();  // at rest at the end: starts over
  EXPECT_FLOAT_EQ(Y(t), -500);
  world.Step(0.5);
  EXPECT_FLOAT_EQ(t.progress(), 0.5f);
}

// Both tweens report to the same counter, so the count shows how many have finished and the
// progress values show which.
TEST_F(UiTweenTest, ScaledTimeFreezesAtTimeScaleZeroButRealTimeRuns) {
  Tween& scaled = MakeTween(0.5);
  Tween& real = MakeTween(0.5);
  real.ignoreTimeScale = true;
  world.SetTimeScale(0);
  scaled.PlayForward();
  real.PlayForward();
  // That is 0.75 s of real time, more than the 0.5 s duration, but no scaled time at all.
  for (int i = 0; i < 3; ++i) world.Step(0.25);
  EXPECT_FLOAT_EQ(scaled.progress(), 0);
  EXPECT_TRUE(scaled.playing());
  EXPECT_FLOAT_EQ(real.progress(), 1);
  EXPECT_DOUBLE_EQ(ScaleX(real), 1);
  EXPECT_EQ(probe->hits, 1) << "only the real-time one finished";
  world.SetTimeScale(1);
  world.Step(0.25);
  world.Step(0.25);
  EXPECT_FLOAT_EQ(scaled.progress(), 1);
  EXPECT_EQ(probe->hits, 2);
}

TEST_F(UiTweenTest, FinishedHandlerMayPlayItAgainOrCloseTheScreen) {
  Tween& t = MakeTween(0.2);
  // Replaces the "Hit" binding that MakeTween made, so the finish runs the action below.
  t.onFinished = {*probe, "Run"};
  int finished = 0;
  // The handler runs while the tween is still inside its own update, so both branches change or
  // remove the object that is calling them. The first finish starts the way back and the second
  // destroys the panel.
  probe->action = [&] {
    if (++finished == 1)
      t.PlayReverse();  // a ping-pong
    else
      world.Destroy(t.objectId());
  };
  t.PlayForward();
  world.Step(0.2);
  EXPECT_EQ(t.direction(), -1);
  world.Step(0.2);
  EXPECT_EQ(finished, 2);
  world.Step(0.2);
  // Looked up by name because t refers to a component that no longer exists by now.
  EXPECT_EQ(world.FindByName("Panel"), nullptr);
}

// The end values matter because a tween rests there: a curve that missed 1 would leave its panel
// slightly off. In between, the Back curves leave the 0 to 1 range on purpose, so code using the
// result must not assume that range.
TEST(UiEaseTest, CurvesStartAtZeroEndAtOneAndBackOvershoots) {
  // The list is written by hand, so a new Ease value is tested only once it is added here.
  const Ease all[] = {Ease::Linear,  Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::OutBounce};
  for (Ease e : all) {
    EXPECT_NEAR(Tween::Evaluate(e, 0), 0, 1e-6f) << static_cast<int>(e);
    EXPECT_NEAR(Tween::Evaluate(e, 1), 1, 1e-6f) << static_cast<int>(e);
  }
  EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
  EXPECT_GT(Tween::Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_GT(Tween::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Tween::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

// Clip playback: time, looping, ends and their notifications, cross-fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

using namespace eng;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : anim(world.Create("runner").Add<Animator>()) {
    // In frames of 1/8 s, Run lasts 8, Jump 4 and Roll 6; only Run loops. The expected times below
    // follow from these lengths.
    anim.AddClip("Run", 1.0f, true);
    anim.AddClip("Jump", 0.5f, false);
    anim.AddClip("Roll", 0.75f, false);
  }
  // Frames of 1/8 s: exact in binary, so times compare exactly.
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Declared before anim because members are initialised in this order, and anim refers to a
  // component inside this world.
  World world;
  Animator& anim;
};

// Catches the end of a clip as a bound operation.
struct EndListener : Component {
  std::vector<std::string> heard;
  EndListener() {
    // Notes the frame in which the operation ran, so a test can check when the end was reported as
    // well as how often.
    RegisterOp("ClipDone", [this] { heard.push_back("op@" + std::to_string(world().time().frame)); });
  }
};

}  // namespace

TEST_F(AnimatorTest, TimeAdvancesAndLoopingWraps) {
  struct Case {
    const char* clip;
    int frames;  // of 1/8 s
    float normalized;
    bool playing;
  };
  const Case cases[] = {
      {"Run", 3, 0.375f, true},
      {"Run", 10, 0.25f, true},   // wrapped once
      {"Jump", 2, 0.5f, true},
      {"Jump", 4, 1.0f, false},   // exactly at its end
      {"Jump", 10, 1.0f, false},  // held at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " x" + std::to_string(c.frames));
    // All cases share one animator, so each relies on Play to start from zero. Run x10 is 1.25 s
    // of a 1 s clip and wraps to 0.25; Jump x10 is 1.25 s of a 0.5 s clip and stays at 1.
    anim.Play(c.clip);
    Frames(c.frames);
    EXPECT_EQ(anim.current(), Name(c.clip));
    EXPECT_NEAR(anim.normalizedTime(), c.normalized, 1e-4);
    EXPECT_EQ(anim.IsPlaying(c.clip), c.playing);
  }
}

TEST_F(AnimatorTest, PlayRestartsStopHoldsThePose) {
  EXPECT_TRUE(anim.current().empty());
  EXPECT_FALSE(anim.IsPlaying());
  anim.Play("Run");
  Frames(4);
  anim.Play("Run");
  EXPECT_EQ(anim.normalizedTime(), 0) << "playing the running clip again starts it over";
  Frames(2);
  anim.Stop();
  // These three frames must not count: the time stays at the 2/8 reached before Stop.
  Frames(3);
  EXPECT_FALSE(anim.IsPlaying("Run"));
  EXPECT_EQ(anim.current(), Name("Run"));
  EXPECT_NEAR(anim.normalizedTime(), 0.25, 1e-6);
}

TEST_F(AnimatorTest, SpeedAndTimeStreams) {
  anim.Play("Run");
  anim.speed = 2;
  // Two frames at double speed: 2 * 0.125 * 2 = 0.5 s of a 1 s clip.
  Frames(2);
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-6);

  world.SetTimeScale(0);
  Frames(2);
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-6) << "scaled time stands still";
  anim.updateUnscaled = true;
  Frames(1);
  EXPECT_NEAR(anim.normalizedTime(), 0.75, 1e-6) << "menus animate on real time";

  anim.speed = -1;
  // From 0.75, seven frames backwards give 0.75 - 0.875 = -0.125, which wraps to 0.875.
  Frames(7);
  EXPECT_NEAR(anim.normalizedTime(), 0.875, 1e-6) << "backwards wraps too";
}

TEST_F(AnimatorTest, UnknownClipWarnsAndChangesNothing) {
  anim.Play("Run");
  Frames(3);
  // Capturing starts after the valid Play, so the two warnings counted are those of Play and
  // CrossFade with the unknown name.
  LogCapture log;
  anim.Play("Fly");
  anim.CrossFade("Fly", 0.2f);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("Fly"));
  EXPECT_TRUE(anim.IsPlaying("Run"));
  EXPECT_NEAR(anim.normalizedTime(), 0.375, 1e-6);
}

TEST_F(AnimatorTest, EndOfClipNotifiesOnceAndMayChainTheNextClip) {
  auto& listener = world.Create("listener").Add<EndListener>();
  std::vector<std::string> ended;
  anim.clipEnded.Subscribe({}, [&](Name clip) {
    ended.push_back(clip.str());
    if (clip == Name("Jump")) anim.Play("Run");  // back to running when the jump lands
  });
  anim.BindEndOp(listener.id(), "ClipDone");

  anim.Play("Jump");
  // Jump ends in frame 4 and the subscriber starts Run from inside the notification; the other
  // four frames take Run to 4/8. The bound operation is told in that same frame.
  Frames(8);
  EXPECT_EQ(ended, std::vector<std::string>{"Jump"});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"op@4"});
  EXPECT_TRUE(anim.IsPlaying("Run"));
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-6);

  Frames(30);
  EXPECT_EQ(ended.size(), 1u) << "a looping clip never ends";

  // A destroyed target hears nothing; the multicast still does.
  world.Destroy(listener.objectId());
  world.Step(0.01);
  anim.Play("Roll");
  // Roll needs six of these eight frames. Only ended is checked now, since listener refers to a
  // destroyed object.
  Frames(8);
  EXPECT_EQ(ended, (std::vector<std::string>{"Jump", "Roll"}));
}

TEST_F(AnimatorTest, CrossFadeBlendsOutThePreviousClip) {
  anim.Play("Run");
  Frames(2);
  anim.CrossFade("Roll", 0.5f);
  EXPECT_TRUE(anim.IsPlaying("Roll"));
  EXPECT_EQ(anim.fadingFrom(), Name("Run"));
  EXPECT_EQ(anim.blend(), 0);
  // Half of the 0.5 s fade. Run goes from 2/8 to 4/8 meanwhile, while Roll, started at zero, is
  // 0.25 s into its 0.75 s.
  Frames(2);
  EXPECT_NEAR(anim.blend(), 0.5, 1e-6);
  EXPECT_NEAR(anim.fadingFromNormalizedTime(), 0.5, 1e-6) << "the outgoing clip keeps moving";
  EXPECT_NEAR(anim.normalizedTime(), 1.0 / 3, 1e-6);
  Frames(2);
  EXPECT_TRUE(anim.fadingFrom().empty());
  EXPECT_EQ(anim.blend(), 1);

  anim.CrossFade("Run", 0);
  EXPECT_TRUE(anim.fadingFrom().empty()) << "a fade of no length is a plain Play";
}

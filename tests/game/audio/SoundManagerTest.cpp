// What the run sounds like: one effect at a time, the footstep loop, the jetpack's music dip.
#include <gtest/gtest.h>

#include "game/player/RunnerTestRig.h"

using namespace eng;

TEST(SoundManagerTest, TheNewestEffectCutsTheOneBefore) {
  RunnerTestRig t;
  t.Touch("Coin");
  t.Step();
  t.Touch("Coin");
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
  t.sound().Play_OneShot(t.sound()._jumpSound);
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
}

TEST(SoundManagerTest, TheJetpackDipsTheMusicForExactlyTwoAndAHalfSeconds) {
  RunnerTestRig t;
  t.Touch("JatPackPower");
  EXPECT_FLOAT_EQ(t.sound().BGM->volume, 0.1f);
  t.Seconds(1);
  t.Touch("JatPackPower");
  // This is 2.45 s after the first pickup and 1.45 s after the second. The next 0.1 s passes 2.5 s
  // from the first; had the second pickup restarted the wait, the music would stay low until 3.5
  // s.
  t.Seconds(1.45);
  EXPECT_FLOAT_EQ(t.sound().BGM->volume, 0.1f);
  t.Seconds(0.1);
  EXPECT_FLOAT_EQ(t.sound().BGM->volume, 1.0f) << "the first pickup's call, not pushed back by the second";
  EXPECT_FALSE(t.sound().otherLoop->isPlaying()) << "no footsteps in flight";
}

TEST(SoundManagerTest, JumpSoundOnlyOnTheRunScreenAndFootstepsOnlyOnTheGround) {
  RunnerTestRig t;
  t.Step();
  EXPECT_TRUE(t.sound().otherLoop->isPlaying());
  // Only the screen state changes: the runner still leaves the ground, as the footsteps stopping
  // shows, but the jump makes no sound.
  t.gm().currentState = ScreenState::PAUSEMENU;
  t.runner().UpSwiped();
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 0);
  t.Step(2);
  EXPECT_FALSE(t.sound().otherLoop->isPlaying()) << "stopped in the air";
  // Long enough for her to land, which starts the footstep loop again.
  t.Seconds(1);
  EXPECT_TRUE(t.sound().otherLoop->isPlaying());
  t.gm().currentState = ScreenState::HUDController;
  t.runner().UpSwiped();
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
}

TEST(SoundManagerTest, MutedChannelsKeepPlayingSilently) {
  RunnerTestRig t;
  t.sound().MuteAll(true);
  t.sound().Play_BGM(t.sound().bgm);
  t.Step();
  EXPECT_TRUE(t.sound().BGM->isPlaying());
  EXPECT_TRUE(t.sound().BGM->mute);
  EXPECT_TRUE(t.sound().otherLoop->mute);
  t.sound().MuteAll(false);
  // Muting silences a channel without stopping it, so the music is still playing here with no
  // second Play_BGM call.
  EXPECT_TRUE(t.sound().BGM->isPlaying());
}

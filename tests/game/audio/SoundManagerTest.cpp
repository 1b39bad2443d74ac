// What the run sounds like: one effect at a time, the footstep loop, the jetpack's music dip.
#include <gtest/gtest.h>

#include "game/pickups/PlayerCollisionDetector.h"
#include "game/player/RunnerTestRig.h"

using namespace eng;

namespace {
// Hands the contact straight to the player's detector, so a pickup happens at an exact moment
// without the runner having to reach it.
void Contact(RunnerTestRig& t, const char* tag) {
  auto& o = t.world.Create("Thing");
  o.SetTag(tag);
  ContactInfo info;
  info.other = o.id();
  info.otherTag = o.tag();
  t.Player().Get<PlayerCollisionDetector>()->Contact(info);
}
}  // namespace

TEST(SoundManagerTest, TheNewestEffectCutsTheOneBefore) {
  RunnerTestRig t;
  Contact(t, "Coin");
  t.Step();
  Contact(t, "Coin");
  // Two coins one frame apart leave one sound playing, not two.
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
  t.sound().Play_OneShot(t.sound()._jumpSound);
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
}

TEST(SoundManagerTest, TheJetpackDipsTheMusicForExactlyTwoAndAHalfSeconds) {
  RunnerTestRig t;
  Contact(t, "JatPackPower");
  EXPECT_FLOAT_EQ(t.sound().BGM->volume, 0.1f);
  t.Seconds(1);
  Contact(t, "JatPackPower");
  // The second pickup came at 1 s, so this is 2.45 s after the first and the dip still holds. At
  // 2.55 s it is over; a restarted timer would have kept it until 3.5 s.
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
  // On another screen the swipe still lifts the runner, as the silent footsteps below show, but
  // makes no jump sound.
  t.gm().currentState = ScreenState::PAUSEMENU;
  t.runner().UpSwiped();
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 0);
  t.Step(2);
  EXPECT_FALSE(t.sound().otherLoop->isPlaying()) << "stopped in the air";
  t.Seconds(1);
  EXPECT_TRUE(t.sound().otherLoop->isPlaying());
  t.gm().currentState = ScreenState::HUDController;
  t.runner().UpSwiped();
  EXPECT_EQ(t.sound().oneshot->activeOneShots(), 1);
}

TEST(SoundManagerTest, MutedChannelsKeepPlayingSilently) {
  RunnerTestRig t;
  // Muted before the music starts, so starting a clip must not clear the mute.
  t.sound().MuteAll(true);
  t.sound().Play_BGM(t.sound().bgm);
  t.Step();
  EXPECT_TRUE(t.sound().BGM->isPlaying());
  EXPECT_TRUE(t.sound().BGM->mute);
  EXPECT_TRUE(t.sound().otherLoop->mute);
  t.sound().MuteAll(false);
  EXPECT_TRUE(t.sound().BGM->isPlaying());
}

// Sound cues that carry meaning (a train ahead in her lane, a power about to run out) and their
// captions for players who read their sound; every clip the game plays is one the sound makers
// know, or it would be silent.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/audio/SoundCaptions.h"
#include "game/audio/TrainHorn.h"
#include "game/content/SoundLibrary.h"
#include "game/options/OptionKeys.h"
#include "engine/ui/Image.h"
#include "engine/physics/CharacterMover.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/HudController.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/RunnerTestRig.h"
#include "game/save/GameStats.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

// A caption line of the run, as the HUD has one.
SoundCaptions& AddCaptions(RunnerTestRig& t) {
  World::BuildScope scope(t.world);
  auto& o = t.world.Create("Captions");
  auto& captions = o.Add<SoundCaptions>();
  auto& plate = t.world.Create("CaptionPlate", o.id());
  captions.plate = plate;
  captions.label = &t.world.Create("Caption", plate.id()).Add<Text>();
  t.Step();
  return captions;
}

bool CaptionShows(SoundCaptions& c, const char* text) {
  return c.plate.activeSelf() && c.label->text() == text;
}

// A train as the track builds one: a solid body, and a front tagged as a train's.
SceneObject& TrainAhead(RunnerTestRig& t, double dz) {
  auto& root = t.world.Create("Train");
  root.SetPosition({t.Pos().x, 0, t.Pos().z + dz});
  auto& body = t.world.Create("Body", root.id());
  auto& box = body.Add<BoxCollider>();
  box.size = {4, 5, 20};
  box.center = {0, 2.5, 10};
  auto& front = t.world.Create("Front", root.id());
  front.SetTag("Train");
  auto& trigger = front.Add<BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {4, 4, 1};
  trigger.center = {0, 2, 0};
  return root;
}

TEST(SoundCuesTest, EveryClipOfTheGameIsOneTheSoundMakersKnow) {
  RunnerTestRig t;
  SoundManager& s = t.sound();
  for (const Name* clip : {&s.bgm, &s._buttonClickSound, &s._deathSound, &s._objectPickUp, &s._coinsPickIp,
                           &s.SlideSound, &s._jumpSound, &s._highScoreSound, &s._hitCar, &s.Running, &s.Slide,
                           &s.horseFootSound, &s.vantrelPowerUpSound, &s.alphabetSound, &s.trainHorn,
                           &s.powerRunningOut})
    EXPECT_GT(content::SoundLength(clip->str()), 0) << clip->str() << " would be silent";
}

TEST(SoundCuesTest, ATrainAheadInHerLaneSoundsItsHornOnceWithItsCaption) {
  RunnerTestRig t;
  t.world.prefs().SetInt(option_keys::kCaptions, 1);
  SoundCaptions& captions = AddCaptions(t);
  const double reach = t.runner().ForwardSpeed() * TrainHorn{}.warnSeconds;

  TrainAhead(t, reach + 15);
  t.Step();
  EXPECT_EQ(t.sound().cue->activeOneShots(), 0) << "too far yet";
  t.Seconds(0.6);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 1) << "the horn, once she is near enough";
  EXPECT_TRUE(CaptionShows(captions, TrainHorn::kCaption));
  t.sound().cue->Stop();
  t.Seconds(0.3);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 0) << "one horn a train";

  // A train in the next lane says nothing.
  auto& beside = TrainAhead(t, reach - 5);
  beside.SetPosition(beside.position() + Vec3{7, 0, 0});
  t.Seconds(0.1);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 0);

  // The caption goes after a while; the horn itself needs no caption setting.
  t.Seconds(SoundCaptions::kShowSeconds);
  EXPECT_FALSE(captions.plate.activeSelf());
}

TEST(SoundCuesTest, APowerWarnsTwoSecondsBeforeItEndsAndASecondPickupPutsTheWarningBack) {
  RunnerTestRig t;
  t.world.prefs().SetInt(option_keys::kCaptions, 1);
  SoundCaptions& captions = AddCaptions(t);
  t.powers().EnableMagnet();  // 7 s
  t.Seconds(4.9);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 0);
  t.powers().EnableMagnet();  // again: 7 s from now
  t.Seconds(4.9);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 0) << "the first pickup's warning was taken back";
  t.Seconds(0.2);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 1);
  EXPECT_TRUE(CaptionShows(captions, "Magnet running out"));
  EXPECT_TRUE(t.powers().isMagnetEnabled) << "two seconds still to go";
}

TEST(SoundCuesTest, CaptionsAreOffUntilThePlayerTurnsThemOn) {
  RunnerTestRig t;
  SoundCaptions& captions = AddCaptions(t);
  t.powers().EnableJetPack();
  t.Seconds(5.1);
  EXPECT_EQ(t.sound().cue->activeOneShots(), 1) << "the cue sounds for everyone";
  EXPECT_FALSE(captions.plate.activeSelf());
}

// The Vantrel run warns as the timed powers do, two seconds before its end: the cue, its caption
// and its HUD mark blinking (held still under reduced motion).
TEST(SoundCuesTest, TheVantrelRunWarnsTwoSecondsBeforeItEndsOnItsMarkInSoundAndInWords) {
  for (const bool reduced : {false, true}) {
    testsupport::GameWorld g;
    g.prefs().SetInt(option_keys::kCaptions, 1);
    player_options::SetReducedMotion(reduced);
    ASSERT_TRUE(g.StartRun());
    // She runs through whatever comes: no crash for the run to absorb and end early.
    GamePlayManager::Instance()->player.Get<CharacterMover>()->detectCollisions = false;
    GameManager& gm = *GameManager::Instance();
    gm.gameStats->SetVantrelPurchase(1);
    gm.VantrelActiveOnDoubleTap();
    HudController& hud = *HudController::Instance();
    eng::Image& mark = *hud.doubleTapPowerMark.get();
    const eng::Color own = mark.color;
    SoundManager& sound = *SoundManager::Instance();
    const double before = gm.vantrelPowerDuration - PlayerPowerManager::kLowSeconds;

    g.Seconds(before - 0.1);
    EXPECT_NE(SoundCaptions::Instance()->label->text(), "Vantrel run running out") << "not yet";
    EXPECT_FALSE(hud.vantrelRunningOut());
    g.Seconds(0.2);
    EXPECT_GE(sound.cue->activeOneShots(), 1);
    EXPECT_EQ(SoundCaptions::Instance()->label->text(), "Vantrel run running out");
    ASSERT_TRUE(hud.vantrelRunningOut());
    bool warned = false, ownColour = false;
    for (int frame = 0; frame < 60; ++frame) {
      g.Seconds(1.0 / 60);
      (mark.color == own ? ownColour : warned) = true;
    }
    EXPECT_TRUE(warned);
    EXPECT_EQ(ownColour, !reduced) << (reduced ? "held still" : "it blinks");
    EXPECT_TRUE(PlayerPowerManager::instance()->isVantrelRunPower) << "a second still to go";

    // A fresh run starts with the mark's own colours.
    g.Seconds(1.5);
    gm.gameStats->SetVantrelPurchase(1);
    gm.VantrelActiveOnDoubleTap();
    EXPECT_FALSE(hud.vantrelRunningOut());
    EXPECT_EQ(mark.color, own);
  }
}

TEST(SoundCuesTest, AVantrelRunEndedEarlyBySavingTheRunnerDoesNotWarn) {
  testsupport::GameWorld g;
  ASSERT_TRUE(g.StartRun());
  GameManager& gm = *GameManager::Instance();
  gm.gameStats->SetVantrelPurchase(1);
  gm.VantrelActiveOnDoubleTap();
  g.Seconds(1);
  HudController::Instance()->DoubleTapSavePlayer();  // a crash the run absorbed
  g.Seconds(gm.vantrelPowerDuration);
  EXPECT_EQ(SoundManager::Instance()->cue->activeOneShots(), 0);
  EXPECT_FALSE(HudController::Instance()->vantrelRunningOut());
}

}  // namespace

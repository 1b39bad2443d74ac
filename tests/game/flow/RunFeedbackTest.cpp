// What a player feels in a run beyond the numbers: coins sparkle and pulse the counter, a crash
// shakes the camera and flashes at once (a second before the game-over screen), a new best throws
// confetti.
#include "game/flow/RunFeedback.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/ContactInfo.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/pickups/PlayerCollisionDetector.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/flow/GameManager.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

// Starts a run in a new game world before each test. A derived fixture can set skipStart in its
// constructor to get the world without a run and prepare the save first.
class RunFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!skipStart) {
      // A fatal failure in SetUp also skips the test's body, so no test goes on without a run.
      ASSERT_TRUE(game.StartRun());
    }
  }
  bool skipStart = false;
  RunFeedback& fx() { return *RunFeedback::Instance(); }
  SceneObject& runner() { return PlayerScript::instance()->object(); }
  // RunFeedback sits on the camera's own object, so a shake shows in this position.
  SceneObject& camera() { return fx().object(); }
  // May be null when no such object is found, so check it before use.
  SceneObject* flash() { return game.Below(HudController::Instance()->object(), "CrashFlash"); }
  float CoinScale() { return GamePlayGUI::Instance()->coinText->object().localScale().x; }
  void Frame() { game.Seconds(1.0 / 60); }

  testsupport::GameWorld game;
};

TEST_F(RunFeedbackTest, ACoinSparklesWhereItWasTakenAndPulsesTheCounter) {
  // A coin meets the runner, as the physics would report it.
  auto& coin = game.world().Create("Coin");
  coin.SetTag("Coin");
  coin.SetPosition(runner().position() + Vec3{0, 0, 1});
  ContactInfo contact;
  contact.self = runner().id();
  contact.other = coin.id();
  contact.otherTag = Name("Coin");
  const int before = GamePlayGUI::Instance()->coinsCollected;
  runner().Get<PlayerCollisionDetector>()->Contact(contact);
  EXPECT_EQ(GamePlayGUI::Instance()->coinsCollected, before + 1);
  ParticleEffect* sparkle = fx().sparkle(0);
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->isPlaying());
  // The coin was placed one unit ahead of the runner, and the sparkle must appear there and not at
  // her own position.
  EXPECT_NEAR(sparkle->object().position().z, runner().position().z + 1, 1e-6);
  EXPECT_EQ(sparkle->object().parentObject(), &runner()) << "it travels with her";

  float peak = 1;
  // Half a second, looked at frame by frame because the pulse comes and goes within it; the peak
  // starts at the resting scale of 1.
  for (int i = 0; i < 30; ++i) {
    Frame();
    peak = std::max(peak, CoinScale());
  }
  EXPECT_GT(peak, 1.15f) << "the counter pulsed";
  EXPECT_FLOAT_EQ(CoinScale(), 1) << "and came back to its size";
  // With the 30 frames above, this makes one second since the coin, by when the sparkle must have
  // ended.
  game.Seconds(0.5);
  EXPECT_FALSE(sparkle->isPlaying());

  // Coins in quick succession take the sparkles in turn.
  for (int i = 0; i < RunFeedback::kSparkles; ++i) fx().Coin(runner().position());
  // There are as many coins as sparkles, so if one were reused early another would still be idle
  // here.
  for (int i = 0; i < RunFeedback::kSparkles; ++i) EXPECT_TRUE(fx().sparkle(i)->isPlaying()) << i;
}

TEST_F(RunFeedbackTest, ACrashShakesAndFlashesAtOnceThenTheCameraSettlesWhereItWas) {
  game.Seconds(0.5);
  // The resting place is taken half a second into the run and serves both checks: that the camera
  // leaves it and that it returns.
  const Vec3 before = camera().position();
  GamePlayManager::Instance()->GameIsOver();
  Frame();
  EXPECT_TRUE(fx().crash()->isPlaying());
  ASSERT_NE(flash(), nullptr);
  EXPECT_TRUE(flash()->activeSelf()) << "the flash comes with the crash, not with the game-over screen";
  double moved = 0;
  for (int i = 0; i < 15; ++i) {
    Frame();
    const Vec3 d = camera().position() - before;
    // Movement in z is left out, so travel along the track cannot pass for shaking.
    moved = std::max(moved, std::abs(d.x) + std::abs(d.y));
  }
  EXPECT_GT(moved, 0.1) << "the camera shook";
  // Brings the time since the crash to about 0.67 s: 16 frames and 0.4 s. The shake and the flash
  // must both be over by then.
  game.Seconds(0.4);
  const Vec3 d = camera().position() - before;
  EXPECT_NEAR(d.x, 0, 1e-6);
  EXPECT_NEAR(d.y, 0, 1e-6);
  EXPECT_FALSE(fx().shaking());
  EXPECT_FALSE(flash()->activeSelf());
}

class NewBestTest : public RunFeedbackTest {
 protected:
  // Runs before SetUp, which reads the flag.
  NewBestTest() { skipStart = true; }
};

TEST_F(NewBestTest, PassingTheStoredBestThrowsConfettiOnce) {
  // Stored before StartRun, so the run begins with a best to beat. At about 40 metres a second, 80
  // is passed half way through the 240 frames below.
  GameManager::Instance()->gameStats->SetHighScore(80);  // about 2 s into a run
  ASSERT_TRUE(game.StartRun());
  bool confetti = false;
  int shows = 0;
  bool was = false;
  for (int i = 0; i < 240; ++i) {
    Frame();
    const bool playing = fx().confetti()->isPlaying();
    // Counts starts, not frames: off, on, on, off is one show, and a later second burst would make
    // it two.
    if (playing && !was) ++shows;
    was = playing;
    confetti = confetti || playing;
  }
  EXPECT_TRUE(confetti);
  EXPECT_EQ(shows, 1);
}

}  // namespace

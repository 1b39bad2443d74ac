// The moments of a run a player should see, drawn as the desktop shell draws them on a 390x844
// phone: a power pickup taken in her lane bursts in its colour and brings up the power's icon and
// bar, within the run's draw calls; a crash on top of every other effect stays within them too. With VD_SHOT_DIR set, each moment is kept as a PNG to look at.
#ifdef VD_HAVE_RENDER
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/RunFeedback.h"
#include "game/menus/HudController.h"
#include "game/player/PlayerScript.h"
#include "game/track/PowerUpGenerator.h"
#include "game/track/TrackLayout.h"
#include "support/GameWorld.h"
#include "support/OffscreenFrame.h"

using namespace eng;

namespace {

constexpr int kW = 390, kH = 844;
constexpr int kRunDrawCalls = 16;

class RunMomentsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { frame_ = new testsupport::OffscreenFrame(kW, kH); }
  static void TearDownTestSuite() { delete frame_; }
  void SetUp() override {
    if (!frame_->ready()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
  }
  static testsupport::OffscreenFrame* frame_;
};
testsupport::OffscreenFrame* RunMomentsTest::frame_ = nullptr;

// The pickup templates in the order the track keeps them, with the HUD icon each one lights.
struct PowerCase {
  const char* name;
  int templateIndex;
  int icon;
};
constexpr PowerCase kPowers[] = {{"magnet", 0, 0}, {"jetpack", 1, 3}, {"double-coins", 2, 2}};

TEST_F(RunMomentsTest, APowerTakenInHerLaneBurstsAndBringsUpItsIconAndBar) {
  for (const PowerCase& c : kPowers) {
    SCOPED_TRACE(c.name);
    testsupport::GameWorld game;
    ASSERT_TRUE(game.StartRun());
    game.Seconds(0.5);
    SceneObject& runner = PlayerScript::instance()->object();
    PowerUpGenerator* gen = PowerUpGenerator::instance();
    ASSERT_NE(gen, nullptr);
    ASSERT_EQ(gen->powerUps.size(), 3u);
    // Where the HUD would place one, but just ahead of her in her own lane.
    const float lane = GameManager::Instance()->lanePositions[static_cast<size_t>(PlayerScript::instance()->currentLane)];
    SceneObject* pickup = gen->TakePickup(static_cast<size_t>(c.templateIndex));
    ASSERT_NE(pickup, nullptr);
    pickup->SetPosition({lane, HudController::kSpawnHeight, runner.position().z + 6});
    pickup->SetActive(true);
    HudController* hud = HudController::Instance();
    ParticleEffect* burst = RunFeedback::Instance()->burst();
    ASSERT_NE(burst, nullptr);
    int frames = 0;
    while (!burst->isPlaying() && frames++ < 90) game.Seconds(1.0 / 60);
    ASSERT_TRUE(burst->isPlaying()) << "not taken within 1.5 s";
    EXPECT_LT(std::abs(burst->object().position().z - runner.position().z), 4) << "the burst is where she took it";
    EXPECT_GT(RunFeedback::Instance()->flashAlpha(), 0) << "a breath of its colour over the screen";
    if (pickup->activeSelf()) {  // the jetpack's stays behind, taken
      SceneObject& model = *pickup->FindChild(track::kPickupModelName);
      EXPECT_FALSE(model.activeSelf()) << "a taken pickup left behind is not drawn";
      // Behind the camera it goes back to its pool, and its next trip shows it whole.
      pickup->SetActive(false);
      EXPECT_EQ(gen->TakePickup(static_cast<size_t>(c.templateIndex)), pickup);
      EXPECT_TRUE(model.activeSelf());
    }
    game.Seconds(0.15);  // the burst opened, the icon popping in
    SceneObject& icon = *hud->powerUp[static_cast<size_t>(c.icon)].get();
    EXPECT_TRUE(icon.activeInHierarchy()) << "the power's icon";
    EXPECT_GT(hud->fillBar[static_cast<size_t>(c.icon)]->fillAmount(), 0.9f) << "its bar full";
    EXPECT_LE(frame_->Draw(game.world()), kRunDrawCalls);
    frame_->Keep(std::string("run-power-") + c.name + ".png");
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(icon.localScale().x, 1) << "popped in and settled";
    frame_->Draw(game.world());
    frame_->Keep(std::string("run-power-") + c.name + "-later.png");
  }
}

// Everything at once, the way a crash can come right after a coin, a power and a new best: the
// effects stay one draw call and the flash is over the whole screen.
TEST_F(RunMomentsTest, ACrashRightAfterACoinAPowerAndANewBestStaysWithinTheDrawCalls) {
  testsupport::GameWorld game;
  ASSERT_TRUE(game.StartRun());
  game.Seconds(1);
  RunFeedback& fx = *RunFeedback::Instance();
  const Vec3 at = PlayerScript::instance()->object().position();
  for (int i = 0; i < RunFeedback::kSparkles; ++i) fx.Coin(at);
  fx.Power(at, Color::Rgb(0xFF9F1C));
  fx.NewBest();
  GamePlayManager::Instance()->GameIsOver();
  game.Seconds(0.1);
  EXPECT_TRUE(fx.crash()->isPlaying());
  EXPECT_GT(fx.flashAlpha(), 0);
  EXPECT_LE(frame_->Draw(game.world()), kRunDrawCalls);
  frame_->Keep("run-crash-flash.png");
}

}  // namespace
#endif

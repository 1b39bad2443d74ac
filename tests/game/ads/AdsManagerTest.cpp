// The ad manager on the test ad network: priorities, readiness, banner fall-through, rewards, logs.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/RemoteConfig.h"
#include "game/ads/AdmobMethods.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideo.h"
#include "game/flow/GameManager.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "platform/services/TestAdNetwork.h"
#include "support/FixedRemoteConfig.h"

namespace {

// One ad to set up: Build turns it into an adapter whose android id is `unit`, shown at state
// `at`, and a lower `priority` is tried earlier.
struct Entry {
  const char* unit;
  eAdsType type;
  eGameStates at;
  int priority;
};

// Drives the real AdsManager and its adapters against a test network, with time moved only by
// stepping the world. A test usually calls Build, steps until the ads have loaded, asks for an ad
// by game state, and then reads the network's overlay or the captured log. The world is declared
// after the network, config, clock and services it points to, so it is destroyed first.
class AdsManagerTest : public ::testing::Test {
 protected:
  AdsManagerTest() : net(platform::TestAdNetwork::Fill::Fill, 0.5, 5.0) {
    services.ads = &net;
    services.remoteConfig = &remote;
  }

  // Both are static and outlive the world, so a mode left set would leak into the next test.
  void TearDown() override {
    GameManager::rewardMode = GameManager::RewardMode::None;
    GameManager::isRewarded2xEnabled = false;
  }

  // Replaces any world from before, so references into the old one must not be used afterwards.
  eng::World& MakeWorld() {
    eng::WorldConfig config{.clock = &clock, .services = &services};
    world = std::make_unique<eng::World>(config);
    return *world;
  }

  // A manager with its adapters; Begin runs on the first step.
  AdsManager& Build(std::initializer_list<Entry> banners, std::initializer_list<Entry> fullScreen, bool debug = true) {
    // Uses the world a test has already made, so that the test can add its own screens beside the
    // manager; otherwise makes one.
    eng::World& w = world ? *world : MakeWorld();
    auto& obj = w.Create("AdsManager");
    auto& m = obj.Add<AdsManager>();
    m.showDebugLogs = debug;
    auto add = [&](const Entry& e, AdsManager::AdList& list) {
      auto& a = w.Create(e.unit, obj.id()).Add<AdmobMethods>();
      a.configuration.adType = e.type;
      a.configuration.showThisAdAt = e.at;
      a.configuration.adPriority = e.priority;
      a.androidID = e.unit;
      list.push_back(&a);
    };
    for (const Entry& e : banners) add(e, m.androidBannerAds);
    // Rewarded videos share this list with interstitials; only the entry's type tells them apart.
    for (const Entry& e : fullScreen) add(e, m.androidInterstitialAds);
    return m;
  }

  // Steps at 60 frames a second, so 0.1 s is 6 steps. Adding 0.5 rounds to the nearest step, so a
  // product just under a whole number does not lose one.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step(1.0 / 60);
  }

  // The unchecked cast holds because Build puts nothing but AdmobMethods in the lists.
  static std::string Unit(const eng::Ref<BaseAdNetwork>& r) { return static_cast<AdmobMethods*>(r.get())->androidID; }

  // Empty when no full-screen ad is up, so a comparison with a unit name simply fails.
  std::string OverlayUnit() const {
    const platform::TestAdNetwork::Ad* ad = net.Find(net.overlay());
    return ad ? ad->unit : "";
  }

  eng::ManualClock clock;
  testsupport::FixedRemoteConfig remote;
  platform::TestAdNetwork net;
  eng::Services services;
  std::unique_ptr<eng::World> world;
  eng::LogCapture log;
};

constexpr eAdsType kInter = eAdsType::INTERSTITIAL;
constexpr eGameStates kMenu = eGameStates::MAINMENU;

TEST_F(AdsManagerTest, SortsByPriorityAndKeepsTiesInConfiguredOrder) {
  // The two entries with priority 1 are listed apart, with p0 between them, so a sort that did not
  // keep ties in order could swap them.
  Build({}, {{"p2", kInter, kMenu, 2}, {"p1a", kInter, kMenu, 1}, {"p0", kInter, kMenu, 0}, {"p1b", kInter, kMenu, 1}});
  world->Step(1.0 / 60);
  std::vector<std::string> order;
  for (const auto& r : AdsManager::interstitialAds) order.push_back(Unit(r));
  EXPECT_EQ(order, (std::vector<std::string>{"p0", "p1a", "p1b", "p2"}));
}

TEST_F(AdsManagerTest, ThePriorityOneEntryIsTriedFirstAndANotReadyOneFallsToTheNext) {
  Build({}, {{"second", kInter, kMenu, 2}, {"first", kInter, kMenu, 1}});
  Seconds(1);
  AdsManager::ShowGameStateAd(kMenu);
  EXPECT_EQ(OverlayUnit(), "first");
  net.CloseOverlay();
  Seconds(0.1);  // "first" reloads; "second" is still ready
  AdsManager::ShowGameStateAd(kMenu);
  EXPECT_EQ(OverlayUnit(), "second");
  EXPECT_TRUE(log.Contains("AdsManagerX >> ShowInterstitialAd AdMob Interstitial Ad showing for State = Main Menu"));
}

TEST_F(AdsManagerTest, ARequestRightAfterAShownInterstitialIsNotReadyUntilTheReloadLands) {
  Build({}, {{"inter", kInter, kMenu, 1}});
  Seconds(1);
  AdsManager::ShowGameStateAd(kMenu);
  ASSERT_EQ(OverlayUnit(), "inter");
  // Drops the first request's lines, so the "not ready" line below can only come from the second.
  log.Clear();
  AdsManager::ShowGameStateAd(kMenu);
  EXPECT_TRUE(log.Contains("AdsManagerX >> ShowInterstitialAd Ad not ready for State = MAINMENU"));

  net.CloseOverlay();
  Seconds(0.1);
  AdsManager::ShowGameStateAd(kMenu);
  EXPECT_EQ(net.overlay(), 0u) << "still reloading";
  Seconds(1);
  AdsManager::ShowGameStateAd(kMenu);
  EXPECT_EQ(OverlayUnit(), "inter");
  EXPECT_EQ(AdsManager::lastGameState, kMenu);
}

TEST_F(AdsManagerTest, AFailedLoadIsNeverShownAndStatesWithoutEntriesShowNothing) {
  net.SetUnitFills("dud", false);
  Build({}, {{"dud", kInter, kMenu, 1}});
  Seconds(1);
  // The menu state has an entry whose load failed, the other two have no entry, and all three must
  // end in the same "not ready" line.
  for (eGameStates s : {kMenu, eGameStates::GAMEPLAY, eGameStates::GAMEOVER}) {
    AdsManager::ShowGameStateAd(s);
    EXPECT_TRUE(log.Contains(std::string("Ad not ready for State = ") + GameStateEnumName(s)));
  }
  EXPECT_EQ(net.overlay(), 0u);
  EXPECT_TRUE(log.Contains("AdsManagerX >> AdMob >> Interstitial Failed to load: No fill"));
}

TEST_F(AdsManagerTest, AFailedBannerHandsTheRoleToTheNextEntryOnly) {
  net.SetUnitFills("b1", false);
  net.SetUnitFills("b2", false);
  Build({{"b1", eAdsType::BANNER, kMenu, 1}, {"b2", eAdsType::BANNER, kMenu, 2}, {"b3", eAdsType::BANNER, kMenu, 3}}, {});
  world->Step(1.0 / 60);
  // Failed banners stay in the network and are still counted, so this is the number started so
  // far: 1 at first, 2 after b1 fails, 3 after b2 fails.
  auto banners = [&] {
    int n = 0;
    for (const auto& ad : net.ads()) n += ad.kind == platform::TestAdNetwork::Kind::Banner;
    return n;
  };
  EXPECT_EQ(banners(), 1) << "only the first banner entry starts";
  Seconds(0.6);
  EXPECT_TRUE(AdsManager::bannerAds[0]->configuration.AdFailedToLoad());
  EXPECT_EQ(banners(), 2);
  Seconds(0.6);
  EXPECT_EQ(banners(), 3);
  EXPECT_FALSE(AdsManager::bannerAds[2]->configuration.AdFailedToLoad());
  EXPECT_EQ(AdsManager::activeBannerAd, eAdsNetwork::ADMOB);
  EXPECT_EQ(log.Count("BannerAdFailed of AdMob Banner Ad for State = Main Menu"), 2);
}

TEST_F(AdsManagerTest, WithDebugOffOnlyTheAdaptersAlwaysLinesAreLogged) {
  Build({}, {{"video", eAdsType::VIDEO, eGameStates::INCENTIVE, 1}, {"inter", kInter, kMenu, 1}}, /*debug=*/false);
  Seconds(1);
  AdsManager::ShowGameStateAd(eGameStates::INCENTIVE);
  Seconds(0.1);
  // The manager's prefix must be absent altogether; the two video lines expected below are logged
  // without it.
  EXPECT_EQ(log.Count("AdsManagerX >> "), 0);
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoLoaded event received."));
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoOpened event received"));
}

TEST_F(AdsManagerTest, AWatchedVideoPaysTheModeAndReloadsWhenClosed) {
  eng::World& w = MakeWorld();
  Build({}, {{"video", eAdsType::VIDEO, eGameStates::INCENTIVE, 1}});
  auto& menu = w.Create("Menu").Add<MainMenuScreen>();
  int paid = 0;
  menu.RegisterOp(MainMenuScreen::kRewardAfterVideo, [&] { ++paid; });
  Seconds(1);
  GameManager::rewardMode = GameManager::RewardMode::FreeCoins;
  // Stands for a paused menu: the video must still run to its reward, which then sets the scale
  // back to 1.
  w.SetTimeScale(0);
  AdsManager::ShowGameStateAd(eGameStates::INCENTIVE);
  Seconds(4.9);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(net.CloseOverlay()) << "a video closes only after its reward";
  // 4.9 s and 0.2 s make 5.1 s, just past the point where the reward falls due, and it must be
  // paid exactly once.
  Seconds(0.2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(w.timeScale(), 1);
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoRewarded event received for 1 coins"));
  EXPECT_TRUE(net.CloseOverlay());
  Seconds(1);
  EXPECT_TRUE(AdsManager::interstitialAds[0]->configuration.AdReady()) << "reloaded after the close";
  EXPECT_EQ(GameManager::rewardMode, GameManager::RewardMode::FreeCoins) << "the mode stays set";
}

// What each reward mode reaches, with every receiving screen present.
TEST_F(AdsManagerTest, RewardDispatchByMode) {
  struct Case {
    GameManager::RewardMode mode;
    std::vector<std::string> calls;
    bool doubled;
  };
  const Case cases[] = {
      {GameManager::RewardMode::None, {}, false},
      {GameManager::RewardMode::FreeCoins, {"menu.RewardAfterVideo"}, false},
      {GameManager::RewardMode::DoubleNextRun,
       {"menu.OnNoButtonClicked", "over.OnNoButtonClicked", "hud.onNoButtonClicked"},
       true},
      {GameManager::RewardMode::Revive, {"over.ContinioueInGameCallBack"}, false},
      {GameManager::RewardMode::DoubleRunCoins, {"over.RewardAfterVideoForSave"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Static, and set by the DoubleNextRun case, so each case has to start from false.
    GameManager::isRewarded2xEnabled = false;
    eng::World& w = MakeWorld();
    AdsManager& m = Build({}, {});
    // Collects calls from all the screens in one list, so the comparison catches a wrong order or
    // an extra call as well as a missing one.
    std::vector<std::string> calls;
    auto& menuObj = w.Create("Menu");
    menuObj.SetTag("MainMenuItems");
    auto& menu = menuObj.Add<MainMenuScreen>();
    auto& overObj = w.Create("Over");
    overObj.SetTag("GameOverPanel");
    overObj.Add<GameOverMenu>();
    auto& offer = overObj.Add<ReviveOffer>();
    auto& results = overObj.Add<RunResults>();
    auto& hud = w.Create("Hud").Add<HudController>();
    // The lambdas below copy `op`, since the loop variable is gone by the time they run.
    for (const char* op : {MainMenuScreen::kRewardAfterVideo, menu_ops::kOnNoButtonClicked})
      menu.RegisterOp(op, [&calls, op] { calls.push_back(std::string("menu.") + op); });
    for (const char* op : {menu_ops::kOnNoButtonClicked, RunResults::kRewardAfterVideoForSave})
      results.RegisterOp(op, [&calls, op] { calls.push_back(std::string("over.") + op); });
    offer.RegisterOp(ReviveOffer::kContinioueInGameCallBack, [&calls] { calls.push_back("over.ContinioueInGameCallBack"); });
    hud.RegisterOp(HudController::kOnNoButtonClicked, [&calls] { calls.push_back("hud.onNoButtonClicked"); });
    auto& panelObj = w.Create("RewardPanel");
    panelObj.Add<RewardedVideo>();
    world->Step(1.0 / 60);

    GameManager::rewardMode = c.mode;
    // Called directly, without playing a video, so only the dispatch on the mode is under test.
    m.onRewardedVideoCompleted();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(GameManager::isRewarded2xEnabled, c.doubled);
    Seconds(1.6);
    // Revive and DoubleRunCoins must have hidden the panel by now; the other three modes leave it
    // active.
    EXPECT_EQ(panelObj.activeSelf(), c.calls.empty() || c.mode == GameManager::RewardMode::FreeCoins ||
                                         c.mode == GameManager::RewardMode::DoubleNextRun)
        << "only the panel's own rewards hide it";
  }
}

TEST_F(AdsManagerTest, ACopyBroughtByALaterSceneRemovesItself) {
  AdsManager& first = Build({}, {});
  // Lets the first manager become the instance before the copy exists.
  world->Step(1.0 / 60);
  auto& copyObj = world->Create("AdsManager copy");
  copyObj.Add<AdsManager>();
  const eng::ObjectId copyId = copyObj.id();  // `copyObj` is gone once the frame ends
  world->Step(1.0 / 60);
  EXPECT_EQ(AdsManager::instance(), &first);
  EXPECT_FALSE(world->IsAlive(copyId));
}

}  // namespace

namespace {

TEST_F(AdsManagerTest, AFailedVideoLoadIsAskedForAgainAfterAWaitThatDoubles) {
  net.SetUnitFills("flaky", false);
  Build({}, {{"flaky", eAdsType::VIDEO, eGameStates::INCENTIVE, 1}});
  Seconds(1);
  EXPECT_TRUE(log.Contains("load failed; trying again in 2 s"));
  // Long enough for the 2 s wait and for the second load to fail as well.
  Seconds(2.6);
  EXPECT_TRUE(log.Contains("load failed; trying again in 4 s")) << "failed again, waits twice as long";
  EXPECT_FALSE(AdsManager::IsReady(eGameStates::INCENTIVE));
  // Changed while the 4 s wait is still running, so it is the manager's own next try that fills.
  net.SetUnitFills("flaky", true);
  Seconds(4.6);
  EXPECT_TRUE(AdsManager::IsReady(eGameStates::INCENTIVE)) << "the retry filled";
}

TEST_F(AdsManagerTest, ScaledTimeStandsStillWhileAFullScreenAdIsUp) {
  Build({}, {{"inter", kInter, kMenu, 1}});
  Seconds(1);
  AdsManager::ShowGameStateAd(kMenu);
  Seconds(0.1);
  // Taken shortly after the ad opened, when the hold is already in force.
  const double before = world->time().time;
  Seconds(3);
  EXPECT_TRUE(world->scaledTimeHeld());
  EXPECT_DOUBLE_EQ(world->time().time, before);
  EXPECT_EQ(world->timeScale(), 1) << "the game's own time scale is left alone";
  net.CloseOverlay();
  Seconds(0.5);
  EXPECT_FALSE(world->scaledTimeHeld());
  EXPECT_GT(world->time().time, before);
}

// An interstitial request shows an ad only once more than "AdDelay" seconds have passed since the
// last full-screen ad closed, a rewarded video's included; an unset or zero delay paces nothing.
TEST_F(AdsManagerTest, InterstitialsKeepTheAdDelayAfterTheLastFullScreenAdClosed) {
  for (const char* delay : {"", "0", "30"}) {
    SCOPED_TRACE(std::string("AdDelay '") + delay + "'");
    // Build would reuse the old world, so dropping it gives each delay a new manager.
    world.reset();
    // For the empty case the key is left out altogether, which covers a config that never names
    // it.
    if (*delay) remote.values["AdDelay"] = delay;
    const bool paced = std::string(delay) == "30";
    Build({}, {{"inter", kInter, kMenu, 1}, {"video", eAdsType::VIDEO, eGameStates::INCENTIVE, 1}});
    Seconds(1);
    int shown = 0;
    // Returns whether the interstitial came up. A shown one is closed and given a second to
    // reload, so a later refusal is due to pacing and not to a missing ad; a refused request takes
    // no time.
    auto request = [&] {
      AdsManager::ShowGameStateAd(kMenu);
      if (OverlayUnit() != "inter") return false;
      ++shown;
      net.CloseOverlay();
      Seconds(1);  // closed, and loaded again
      return true;
    };
    // With a delay of 30, this ad closes at 0 s. The next request comes at 1 s and the one after
    // at 29 s, both refused; the one at 30.5 s shows.
    EXPECT_TRUE(request()) << "nothing closed before the first";
    EXPECT_EQ(request(), !paced) << "a second later";
    Seconds(28);
    EXPECT_EQ(request(), !paced) << "30 s after the close, not more";
    Seconds(1.5);
    EXPECT_TRUE(request()) << "more than 30 s after the close";
    EXPECT_EQ(log.Contains("ShowInterstitialAd paced by AdDelay for State = MAINMENU"), paced);

    // A rewarded video's close starts the wait too.
    Seconds(40);
    AdsManager::ShowGameStateAd(eGameStates::INCENTIVE);
    Seconds(5.1);
    ASSERT_TRUE(net.CloseOverlay());
    Seconds(10);
    EXPECT_EQ(request(), !paced) << "10 s after a video closed";
    // 10 s and 21 s make 31 s since the video closed, just past the delay.
    Seconds(21);
    EXPECT_TRUE(request());
    // Six requests are made in all. Pacing lets through the first, the fourth and the last.
    EXPECT_EQ(shown, paced ? 3 : 6);
    // Removes the delay, which would otherwise still be set in the next round.
    remote.values.clear();
    log.Clear();
  }
}

}  // namespace

// Every screen as a player meets it on three common phones: texts readable against what is behind
// them, big enough to read and to press, never on top of each other, and no banner over them.
#ifdef VD_HAVE_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsHandler.h"
#include "game/audio/SoundCaptions.h"
#include "game/flow/DailyRun.h"
#include "game/flow/GameManager.h"
#include "game/ghost/GhostRunner.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/missions/MissionsPanel.h"
#include "game/save/GameStats.h"
#include "game/flow/MyGame.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/missions/MissionRules.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/player/TutorialManager.h"
#include "game/replays/BestRuns.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/store/CharacterSelection.h"
#include "game/store/StoreManagers.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiAtlas.h"
#include "support/GameWorld.h"
#include "support/OffscreenFrame.h"
#include "support/UiAudit.h"
#include "support/WorldDriver.h"

using namespace eng;
using namespace platform;

namespace {

// The phones (CSS px, the game drawn at one device pixel per CSS px) and the desktop's window as
// it first opens.
struct Phone {
  int width, height;
};
constexpr Phone kPhones[] = {{360, 640}, {390, 844}, {412, 915}, {450, 800}};
// Readability floor: 4.5:1 contrast, 16 px text, 44 px controls (CSS px).
constexpr float kMinContrast = 4.5f, kMinTextPx = 16, kMinControlPx = 44;

// The run screen's hidden pieces, shown by name.
void Show(testsupport::GameWorld& g, const char* name) {
  HudController* hud = HudController::Instance();
  ASSERT_NE(hud, nullptr);
  SceneObject* o = g.Below(hud->object(), name);
  ASSERT_NE(o, nullptr) << name;
  o->SetActive(true);
}

using Game = testsupport::GameWorld;

struct ScreenCase {
  const char* name;
  std::function<void(Game&)> open;
  bool banners = false;  // the screen shows ad banners, which must keep clear of it
};

void StartRun(Game& g) { ASSERT_TRUE(g.StartRun()) << "the run did not start"; }

// A crash of a run, with the best score above it or not; the game-over screen is up afterwards.
void Crash(Game& g, bool newBest) {
  StartRun(g);
  GameManager::Instance()->gameStats->SetHighScore(newBest ? 0 : 100000);
  GamePlayManager::Instance()->GameIsOver();
  g.Seconds(1.2);
}

// The screen a control opens, past the interstitial that may come with it.
void OpenBy(Game& g, const char* control) {
  ASSERT_TRUE(g.Press(control));
  g.Seconds(1);
  g.Press("AdCloseButton");
  g.Seconds(0.2);
}

// The store with `coins` to spend, and one of its controls pressed.
void InStore(Game& g, const char* press, int coins = 0) {
  GameManager::Instance()->gameStats->SetCoinsCount(coins);
  OpenBy(g, MainMenuScreen::kStoreCallBack);
  ASSERT_TRUE(g.Press(press));
  g.Seconds(0.5);
}

// The end of the countdown, past the interstitial it shows.
void PastCountdown(Game& g) {
  g.Seconds(5.2);
  g.Press("AdCloseButton");
  g.Seconds(0.2);
}

// The privacy question of a first start, before the play scene: `accepted` past its first button.
void PrivacyGate(Game& g, bool accepted) {
  g.prefs().SetInt("GDRPEnable", 0);
  g.world().LoadSceneNow(kLoadingScene);
  g.Seconds(0.5);
  ASSERT_NE(g.world().FindByName("GDPR_PopUp"), nullptr) << "the gate asks";
  if (accepted) {
    ASSERT_TRUE(g.Press("AcceptButton"));
  }
  g.Seconds(0.1);
}

// The loading overlay's offer comes with the big banner (250 px at the top) and a small one (60 px
// at the bottom): on every phone tall enough for the big one, the card lies between the two.
void ExpectClearOfTheBigBanner(Game& g, const char* card) {
  SceneObject* o = g.world().FindByName(card);
  ASSERT_NE(o, nullptr) << card;
  for (const Phone& p : kPhones) {
    if (!AdsHandler::BigBannerFits(p.height)) continue;
    g.world().input().SetScreenSize(p.width, p.height);
    testsupport::StepSeconds(g.world(), 1.0 / 60);  // the safe areas refit
    const ScreenRect r = o->Get<RectTransform>()->WorldRect();
    EXPECT_LE(r.y + r.h, p.height - 250.0f) << card << " under the big banner at " << p.width << "x" << p.height;
    EXPECT_GE(r.y, 60.0f) << card << " under the bottom banner at " << p.width << "x" << p.height;
  }
}

const ScreenCase kCases[] = {
    {"the privacy gate", [](Game& g) { PrivacyGate(g, false); }},
    {"the privacy gate, accepted", [](Game& g) { PrivacyGate(g, true); }},
    {"main menu", [](Game&) {}},
    {"run", StartRun},
    {"run with every power, the charges and a toast",
     [](Game& g) {
       StartRun(g);
       for (const char* n : {"powerUp0", "powerUp2", "powerUp3", "doubleTapPower", "vantrelIcon", "highScoreText",
                             "magnetText", "dailyChallengePopUp", "doubleTapGamePlayIcon"})
         Show(g, n);
       g.Seconds(0.1);
       // A power's toast comes with its icon: the two side by side, never one over the other.
       SceneObject& hud = HudController::Instance()->object();
       SceneObject* toasts = g.Below(hud, "Toasts");
       ASSERT_NE(toasts, nullptr);
       for (const Phone& p : kPhones) {
         g.world().input().SetScreenSize(p.width, p.height);
         const ScreenRect a = toasts->Get<RectTransform>()->WorldRect();
         for (const char* icon : {"powerUp0", "powerUp2", "powerUp3", "doubleTapPower"}) {
           const ScreenRect b = g.Below(hud, icon)->Get<RectTransform>()->WorldRect();
           EXPECT_TRUE(a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h)
               << "the toasts and " << icon << " overlap at " << p.width << "x" << p.height;
         }
       }
     }},
    {"run with a tutorial prompt and a toast",
     [](Game& g) {
       StartRun(g);
       Show(g, "dailyChallengePopUp");
       SceneObject* canvas = g.world().FindByName("TutorialCanvas");
       ASSERT_NE(canvas, nullptr);
       SceneObject* prompt = g.Below(*canvas, "upArrow");
       ASSERT_NE(prompt, nullptr);
       prompt->SetActive(true);
       g.Seconds(0.1);
       // Each in a place of its own, plates included.
       SceneObject* toasts = g.Below(HudController::Instance()->object(), "Toasts");
       ASSERT_NE(toasts, nullptr);
       for (const Phone& p : kPhones) {
         g.world().input().SetScreenSize(p.width, p.height);
         const ScreenRect a = toasts->Get<RectTransform>()->WorldRect(), b = prompt->Get<RectTransform>()->WorldRect();
         EXPECT_TRUE(a.y >= b.y + b.h || b.y >= a.y + a.h) << "the prompt and the toasts overlap at " << p.width;
       }
     }},
    {"main menu in tap-zone words",
     [](Game& g) {
       player_options::SetTapZones(true);
       MainMenuScreen::Instance()->RefreshLabels();
       g.Seconds(0.1);
     }},
    {"the Vantrel offer in tap-zone words",
     [](Game& g) {
       player_options::SetTapZones(true);
       ASSERT_TRUE(g.Press(MainMenuScreen::kDoubleTapPowerCallBack));
       g.Seconds(0.5);
     }},
    {"run with the longest tutorial prompt and the first-run hint in tap-zone words",
     [](Game& g) {
       player_options::SetTapZones(true);
       GameManager::Instance()->gameStats->SetFirstTimeDoubleTapIconShow(0);
       StartRun(g);
       TutorialManager& tutorial = *TutorialManager::Instance();
       tutorial.isTutorialPlay = true;
       tutorial.JumpText();  // the longest of the three
       g.Seconds(0.1);
     }},
    {"pause panel with its banners",
     [](Game& g) {
       StartRun(g);
       ASSERT_TRUE(g.Press("PauseButton"));
       if (g.Press("AdCloseButton")) g.Seconds(0.1);  // the interstitial first
       g.Seconds(2);
       g.Press("AdCloseButton");
       g.Seconds(0.5);
     },
     true},
    {"play again's offer",
     [](Game& g) {
       StartRun(g);
       ASSERT_TRUE(g.Press("PauseButton"));
       g.Seconds(2);
       g.Press("AdCloseButton");
       ASSERT_TRUE(g.Press("ReStartButton"));
       g.Seconds(0.5);
       ExpectClearOfTheBigBanner(g, "popup2xLoading");
     }},
    {"the results' play-again offer",
     [](Game& g) {
       Crash(g, false);
       PastCountdown(g);
       ASSERT_TRUE(g.Press("ReStartButton"));
       g.Seconds(0.5);
       ExpectClearOfTheBigBanner(g, "popup2xLoading");
     }},
    {"the menu's play offer",
     [](Game& g) {
       ASSERT_TRUE(g.Press(MainMenuScreen::kPlayButtonClicked));
       g.Seconds(0.5);
       ExpectClearOfTheBigBanner(g, "popup2xLoading");
     }},
    {"revive offer with coins enough, its banners up",
     [](Game& g) {
       GameManager::Instance()->gameStats->SetCoinsCount(5000);
       Crash(g, false);
       g.Seconds(1.5);
     },
     true},
    {"revive offer with too few coins",
     [](Game& g) {
       Crash(g, false);
       g.Seconds(1.5);  // its banners come
       ASSERT_TRUE(g.Press("SaveButton"));
     },
     true},
    {"results",
     [](Game& g) {
       Crash(g, false);
       PastCountdown(g);
     }},
    {"high-score screen",
     [](Game& g) {
       Crash(g, true);
       PastCountdown(g);
     }},
    {"rate prompt",
     [](Game& g) {
       Crash(g, true);
       PastCountdown(g);
       g.Seconds(4.6);
     }},
    {"the Vantrel offer",
     [](Game& g) {
       ASSERT_TRUE(g.Press(MainMenuScreen::kDoubleTapPowerCallBack));
       g.Seconds(0.5);
     }},
    {"store: not enough coins", [](Game& g) { InStore(g, StoreManagers::kBuyMagnet); }},
    {"store: an upgrade bought", [](Game& g) { InStore(g, StoreManagers::kBuyMagnet, 5000); }},
    {"store: the coin shop", [](Game& g) { InStore(g, StoreManagers::kStoreShowCallBack); }},
    {"runners: not enough coins",
     [](Game& g) {
       OpenBy(g, MainMenuScreen::kCharacterSelectCallBack);
       ASSERT_TRUE(g.Press(CharacterSelection::kNext));
       g.Seconds(0.5);
       ASSERT_TRUE(g.Press(CharacterSelection::kPlay));
       g.Seconds(0.2);
     }},
    {"missions with rewards waiting",
     [](Game& g) {
       for (int i : {0, 1, 2}) g.prefs().SetString("Mission" + std::to_string(i), "Unlocked");
       OpenBy(g, MainMenuScreen::kMissionPanelClick);
     }},
    {"missions nearly done, their widest progress",
     [](Game& g) {
       GameManager::Instance()->gameStats->SetHighScore(29999);
       g.prefs().SetInt(mission_rules::kBestRunCoinsKey, 999);
       OpenBy(g, MainMenuScreen::kMissionPanelClick);
     }},
    {"missions nearly done, the second page",
     [](Game& g) {
       GameManager::Instance()->gameStats->SetHighScore(29999);
       OpenBy(g, MainMenuScreen::kMissionPanelClick);
       ASSERT_TRUE(g.Press(MissionsPanel::kNextPage));
       g.Seconds(0.2);
     }},
    {"the data-use popup",
     [](Game& g) {
       g.prefs().SetInt("ConsentValue", 0);
       g.world().LoadSceneNow(kGamePlayScene);
       g.Seconds(1);
       g.Press("AdCloseButton");
       g.Seconds(0.5);
       std::vector<ButtonInfo> buttons;
       g.world().ui().CollectVisibleButtons(buttons);
       ASSERT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const ButtonInfo& b) { return b.name == "ConsentAcceptButton"; }))
           << "the popup asks";
     }},
    {"the data-use setting",
     [](Game& g) {
       ASSERT_TRUE(g.Press(MainMenuScreen::kMenuBtnCallBack));
       g.Seconds(1);
       ASSERT_TRUE(g.Press(MainMenuScreen::kOnWithdrawButtonClicked));
       g.Seconds(0.5);
     }},
    {"the settings", [](Game& g) { ASSERT_TRUE(g.OpenSettings()); }},
    {"the settings' controls page", [](Game& g) { ASSERT_TRUE(g.OpenSettings("Page1")); }},
    {"the settings' keys page", [](Game& g) { ASSERT_TRUE(g.OpenSettings("Page2")); }},
    {"run with a sound caption and every power",
     [](Game& g) {
       StartRun(g);
       for (const char* n : {"powerUp0", "powerUp2", "powerUp3", "doubleTapPower", "vantrelIcon", "magnetText"})
         Show(g, n);
       g.prefs().SetInt(option_keys::kCaptions, 1);
       SoundCaptions::Say("Jetpack running out");
       g.Seconds(0.1);
     }},
    {"a daily run racing today's best, far behind it, with every power and a caption",
     [](Game& g) {
       // Today's best ran far down today's track: the mark's longest words.
       PositionTrack best;
       best.trackSeed = DailyRun::SeedOfDay(DailyRun::Today(g.world()));
       best.Add(0, {0, 0, 2});
       best.Add(60, {7, 0, 100000});
       g.prefs().SetInt(DailyRun::kBestDayKey, static_cast<int32_t>(DailyRun::Today(g.world())));
       g.prefs().SetInt(DailyRun::kBestKey, 100000);
       g.prefs().SetString(DailyRun::kGhostKey, best.Encode());
       ASSERT_TRUE(g.StartRun(DailyRun::kDailyRunClicked)) << "the run did not start";
       ASSERT_TRUE(GhostRunner::instance() && GhostRunner::instance()->racing()) << "no ghost to race";
       for (const char* n : {"powerUp0", "powerUp2", "powerUp3", "doubleTapPower", "vantrelIcon", "magnetText",
                             "doubleTapGamePlayIcon"})
         Show(g, n);
       g.prefs().SetInt(option_keys::kCaptions, 1);
       SoundCaptions::Say("Jetpack running out");
       g.Seconds(0.1);
       SceneObject* mark = g.world().FindByName(GhostRunner::kMarkName);
       ASSERT_NE(mark, nullptr);
       EXPECT_NE(g.Below(*mark, "Label")->Get<Text>()->text().find("behind by 9"), std::string::npos);
       DailyRun::Choose(g.world(), false);
     }},
    {"the best runs, the longest numbers, one without its replay",
     [](Game& g) {
       for (int i = 0; i < 3; ++i) {
         BestRun r;
         r.score = 9999999 - i;
         r.coins = 99999;
         r.utcSeconds = 1799020800;
         r.track = i == 1 ? BestRunTrack::Relaxed : BestRunTrack::Daily;
         r.seed = 18446744073709551615ull - static_cast<uint64_t>(i);
         BestRuns::Keep(g.prefs(), r, i == 2 ? "" : "payload");
       }
       ASSERT_TRUE(g.Press("Best"));
       g.Seconds(0.5);
     }},
    {"the quit confirmation",
     [](Game& g) {
       g.world().input().FeedBackKey();
       g.Seconds(1);
       g.Press("AdCloseButton");
       g.Seconds(0.2);
     }},
};

class ScreenReadabilityTest : public ::testing::TestWithParam<size_t> {
 protected:
  static void SetUpTestSuite() {
    atlas_ = new platform::render::UiAtlas();
    ASSERT_TRUE(atlas_->Build(platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath)));
  }
  static void TearDownTestSuite() { delete atlas_; }
  static platform::render::UiAtlas* atlas_;
};
platform::render::UiAtlas* ScreenReadabilityTest::atlas_ = nullptr;

// The player's text sizes: normal, large and largest.
constexpr float kTextScales[] = {1.0f, 1.25f, 1.5f};

void ExpectReadable(World& world, const platform::render::UiAtlas& atlas, const std::string& shown, bool banners = false) {
  const float chosen = world.ui().textScale();
  for (float scale : kTextScales)
  for (const Phone& p : kPhones) {
    world.ui().SetTextScale(scale);
    const std::string what = shown + (scale > 1 ? " (text x" + std::to_string(scale).substr(0, 4) + ")" : "");
    // One frame at the phone's size first: banners and the areas kept clear of them refit as they
    // would on that phone.
    world.input().SetScreenSize(p.width, p.height);
    testsupport::StepSeconds(world, 1.0 / 60);
    testsupport::AuditReport r = testsupport::AuditUi(world, atlas, p.width, p.height);
    if (banners) {
      EXPECT_GE(r.banners.size(), 1u) << what << ": the big banner at least";
    }
    EXPECT_FALSE(r.texts.empty()) << what << ": nothing to read at " << p.width << "x" << p.height;
    for (const std::string& problem : r.Problems(kMinTextPx, kMinControlPx, kMinContrast))
      ADD_FAILURE() << what << ": " << problem;
  }
  world.ui().SetTextScale(chosen);
}

TEST_P(ScreenReadabilityTest, EveryTextReadsAndEveryControlTakesAFinger) {
  const ScreenCase& c = kCases[GetParam()];
  Game game;
  c.open(game);
  ExpectReadable(game.world(), *atlas_, c.name, c.banners);
  // A picture of it for a look, when asked for.
  if (const char* dir = std::getenv("VD_SHOT_DIR"); dir && *dir) {
    testsupport::OffscreenFrame frame(390, 844);
    if (frame.ready()) {
      frame.Draw(game.world());
      std::string file = std::string("screen-") + c.name + ".png";
      std::replace_if(file.begin(), file.end(), [](char ch) { return ch == ' ' || ch == ':' || ch == '\''; }, '-');
      frame.Keep(file);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenReadabilityTest, ::testing::Range<size_t>(0, std::size(kCases)));

// Each screen the menu registry knows, pushed over the main menu (or over a run, for the ones a run
// opens), at its first frame and a second later.
TEST_F(ScreenReadabilityTest, EveryRegisteredScreenReadsWhenItOpens) {
  int count = 0;
  const ScreenState* screens = RegisteredScreens(count);
  for (int i = 0; i < count; ++i) {
    const ScreenState s = screens[i];
    if (s == ScreenState::MainMenu || s == ScreenState::HUDController) continue;  // walked above
    Game game;
    const bool overRun = s == ScreenState::GameOver || s == ScreenState::HighScorePanel || s == ScreenState::PAUSEMENU;
    if (overRun) StartRun(game);
    MenuManager::Instance()->PushMenu(s);
    game.Seconds(1);
    game.Press("AdCloseButton");
    game.Seconds(0.2);
    ExpectReadable(game.world(), *atlas_, ScreenStateName(s));
  }
}

}  // namespace
#endif

// Interstitials paced by the remote "AdDelay", through the real command line: a returning player
// opens and leaves every menu of the main menu twice and then plays, all within a minute.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/CliRun.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/store/DoubleTapPowerController.h"
#include "game/store/StoreManagers.h"

using testsupport::CliSandbox;

namespace {

int Occurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// The launch's interstitial, then each menu opened and left twice (an ad, if one shows, closed
// half a second after the leave), then PLAY and "no thanks": twelve requests in 45 s, and the
// run's own after.
std::string MenuSession() {
  const char* menus[][2] = {{MainMenuScreen::kStoreCallBack, StoreManagers::kCloseStoreCallBack},
                            {MainMenuScreen::kCharacterSelectCallBack, menu_ops::kHomeBtnCallBack},
                            {MainMenuScreen::kMissionPanelClick, menu_ops::kHomeBtnCallBack},
                            {MainMenuScreen::kDailyChallengeBtnCallBack, DailyMissionPanelScript::kCloseDailyChallengeBtn},
                            {MainMenuScreen::kDoubleTapPowerCallBack, DoubleTapPowerController::kCloseDoubleTapPopUp}};
  std::string script = "12 press AdCloseButton\n";
  double t = 14;
  auto at = [&](double s, const std::string& what) { script += std::to_string(s) + " press " + what + "\n"; };
  for (int round = 0; round < 2; ++round)
    for (const auto& m : menus) {
      at(t, m[0]);
      at(t + 1.5, m[1]);
      at(t + 2, "AdCloseButton");
      t += 3;
    }
  at(t, MainMenuScreen::kPlayButtonClicked);
  at(t + 1, menu_ops::kOnNoButtonClicked);
  at(t + 1.5, "AdCloseButton");
  return script;
}

struct Session {
  int requests = 0, shown = 0;
};

Session Play(const CliSandbox& box, const std::string& adDelay) {
  const std::string db = box.Path("save" + adDelay + ".db");
  for (const char* key : {"ConsentValue", "GDRPEnable"})
    EXPECT_EQ(box.Run({"prefs", "set", key, "int", key[0] == 'C' ? "2" : "1", "--prefs", db}).exit, 0);
  const std::string remote =
      box.Write("remote" + adDelay + ".json", "{\"ShowBanner\": 1, \"AdDelay\": " + adDelay + "}");
  const std::string settings =
      box.Write("settings.json", "{\"showDebugLogs\": true, \"remoteConfigSource\": \"" + remote + "\"}");
  const std::string log = box.Path("log" + adDelay);
  auto r = box.Run({"--headless", "--seed", "1", "--seconds", "60", "--ads", "fill", "--prefs", db, "--settings",
                    settings, "--log", log, "--script", box.Write("menus.script", MenuSession())});
  EXPECT_EQ(r.exit, 0) << r.err;
  const std::string text = box.Read("log" + adDelay);
  // Every menu control was there to press; only the ad's close control may be missing.
  static const std::regex kMissing("no visible button named '(?!AdCloseButton')");
  EXPECT_FALSE(std::regex_search(text, kMissing)) << text;
  return {Occurrences(text, "ShowGameStateAd called for State = MAINMENU"),
          Occurrences(text, "(vd-test-interstitial) opened")};
}

}  // namespace

TEST(AdPacingCliTest, AnAdDelayOfThirtySecondsShowsAtMostTwoInterstitialsInAMinuteOfMenus) {
  CliSandbox box;
  const Session s = Play(box, "30");
  EXPECT_GE(s.requests, 12);
  EXPECT_GE(s.shown, 1);
  EXPECT_LE(s.shown, 2);
}

TEST(AdPacingCliTest, WithoutAnAdDelayEveryRequestShowsItsInterstitial) {
  CliSandbox box;
  const Session s = Play(box, "0");
  EXPECT_GE(s.requests, 12);
  EXPECT_EQ(s.shown, s.requests);
}

/*
 * Checks the links that AdsUtility and MoreGames open, and what gets logged when a needed object
 * is absent. Each world test fills an eng::Services with just the services it needs, passes it
 * through WorldConfig and builds a World. AdsUtility's calls are static and take no world, so the
 * World has to be built before them. Results are read back from the recorded links or the captured
 * log.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/LinkOpener.h"
#include "game/ads/AdsUtility.h"
#include "game/ads/MoreGames.h"
#include "game/settings/GameSettings.h"
#include "platform/services/StandInPlatform.h"

namespace {

struct RecordingOpener : eng::LinkOpener {
  std::vector<std::string> opened;
  // Copied into a std::string, because the view may point at a temporary that is gone by the time
  // the test reads the list.
  void Open(std::string_view url) override { opened.emplace_back(url); }
};

TEST(AdsUtilityTest, MyEscapeURLWritesSpacesAsPercentTwentyAndEscapesPlus) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Please Type Your Feedback Below", "Please%20Type%20Your%20Feedback%20Below"},
      {"a+b c", "a%2Bb%20c"},
      {"Issues With: Vantrel Dash", "Issues%20With%3A%20Vantrel%20Dash"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AdsUtility::MyEscapeURL(c.in), c.out) << c.in;
}

TEST(AdsUtilityTest, LinksComeFromTheSettingsAndTheApplicationIdentity) {
  RecordingOpener links;
  platform::SettingsAppInfo app("Headless");
  eng::Services services;
  services.links = &links;
  services.app = &app;
  eng::WorldConfig config{.services = &services};
  eng::World world(config);
  AdsUtility::sendFeedbackEmail("help@example.org");
  AdsUtility::openRateApp();
  world.Create("MoreGames").Add<MoreGames>().GameClicked("com.example.other");
  ASSERT_EQ(links.opened.size(), 3u);
  // The fixed words are spelled already escaped and only the product name goes through
  // MyEscapeURL, so the check holds for whatever name the settings carry. "Headless" is the name
  // given to SettingsAppInfo above.
  EXPECT_EQ(links.opened[0],
            "mailto:help@example.org?subject=Issues%20With%3A%20" + AdsUtility::MyEscapeURL(Settings().productName) +
                "%20Platform%3A%20Headless&body=Please%20Type%20Your%20Feedback%20Below");
  EXPECT_EQ(links.opened[1], Settings().storePageUrl + Settings().appIdentifier);
  EXPECT_EQ(links.opened[2], Settings().moreGamesUrl + "com.example.other");
}

TEST(AdsUtilityTest, TheExitDialogFallsBackToTheGamesOwnConfirmationAndTheEmptyListenerIsLogged) {
  platform::NoAndroidBridge bridge;
  eng::Services services;
  // Only the Android bridge is set; the exit dialog is tried there first and then falls through to
  // the menu manager.
  services.android = &bridge;
  eng::WorldConfig config{.services = &services};
  eng::World world(config);
  eng::LogCapture log;
  AdsUtility::showExitAd();  // no menu manager in this world: explained, not fatal
  EXPECT_TRUE(log.Contains("Android bridge: com.brel.kellumobrelutils.Utills.showExitDialog() not available here"));
  EXPECT_TRUE(log.Contains("no menu manager"));
  AdsUtility::internalRewardedComplete();
  EXPECT_TRUE(log.Contains("Call Back Object is Null, Cant Reward Users. Needs a Fix in Code."));
}

}  // namespace

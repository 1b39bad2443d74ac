// The main menu's data-use setting: the answer changes at any time, and holds from the next
// analytics event and ad request.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "game/ads/CustomAnalytics.h"
#include "game/ads/PrivacyChoice.h"
#include "game/menus/MainMenuScreen.h"
#include "support/GameWorld.h"

namespace {

TEST(ConsentSettingTest, WithdrawnFromTheMenuThenGivenAgain) {
  testsupport::GameWorld g;  // a returning player who accepted
  g.Seconds(1);
  ASSERT_TRUE(g.Press(MainMenuScreen::kMenuBtnCallBack));
  g.Seconds(0.5);
  ASSERT_TRUE(g.Press(MainMenuScreen::kOnWithdrawButtonClicked)) << "the setting slides out with the other buttons";
  g.Seconds(0.2);
  ASSERT_TRUE(g.Press("SettingsNoButton"));
  g.Seconds(0.2);
  EXPECT_EQ(g.prefs().GetInt("ConsentValue"), 1);
  EXPECT_FALSE(PrivacyChoice::AdsPersonalised());
  const size_t heldBefore = PrivacyChoice::heldEvents();
  CustomAnalytics::logDesignEvent("Store");
  EXPECT_EQ(PrivacyChoice::heldEvents(), heldBefore) << "a declined event is neither sent nor kept";
  EXPECT_FALSE(g.Press("SettingsNoButton")) << "the popup closed with the answer";

  ASSERT_TRUE(g.Press(MainMenuScreen::kOnWithdrawButtonClicked));
  g.Seconds(0.2);
  ASSERT_TRUE(g.Press("SettingsYesButton"));
  g.Seconds(0.2);
  EXPECT_EQ(g.prefs().GetInt("ConsentValue"), 2);
  EXPECT_TRUE(PrivacyChoice::AdsPersonalised());
}

}  // namespace

// The power store in the real play scene, bought by touch.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MainMenuScreen.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/store/StoreManagers.h"
#include "tests/game/store/MenuScene.h"

namespace {

// The cast is unchecked, so call this only while the store screen is live. After closing and
// reopening the store, call it again instead of using an older reference.
StoreManagers& Store() { return *static_cast<StoreManagers*>(MenuManager::Instance()->LiveMenu(ScreenState::STORE)); }

// What one power needs for the shared purchase test: where to tap, which keys the step writes, and
// how to read the resulting duration.
struct PowerCase {
  const char* buy;         // the step control
  const char* row;         // its row on the screen
  const char* extraKey;    // seconds added in a run
  float stepSeconds;
  const char* stepsKey;    // steps bought
  // A pointer to a const method, so that the loop can ask whichever PlayerPowerManager exists
  // after the reload.
  float (PlayerPowerManager::*duration)() const;
};
// The key spellings differ between powers, in case and in wording, and must match the save
// exactly. One step adds 1 second to the magnet but 2 to the others.
const PowerCase kPowers[] = {
    {StoreManagers::kBuyMagnet, "Magnet", "MagnetTime", 1, "magnetpowerupclickCount", &PlayerPowerManager::MagnetDuration},
    {StoreManagers::kBuyFlyingJet, "Jetpack", "Flying", 2, "jetpowerupclickcount", &PlayerPowerManager::JetPackDuration},
    {StoreManagers::kBuyDoubleCoins, "Double coins", "DoubleCoins", 2, "doublecoinpowerupclickcount",
     &PlayerPowerManager::DoubleCoinsDuration},
};

}  // namespace

TEST(StoreManagersTest, AFreshStoreShowsEmptyBarsTheFirstPriceAndTheBalance) {
  MenuScene s(777);
  ASSERT_TRUE(s.Press(MainMenuScreen::kStoreCallBack));
  ASSERT_EQ(s.screen(), ScreenState::STORE);
  StoreManagers& store = Store();
  for (auto* bar : {store.MagnetBar.get(), store.fireBar.get(), store.DoubleCoinsBar.get()}) EXPECT_EQ(bar->fillAmount(), 0);
  for (auto* price : {store.magnetCoinText.get(), store.jetCoinText.get(), store.doubleCoinText.get()})
    EXPECT_EQ(price->text(), "250");
  EXPECT_EQ(store.lifeTimecoins[0]->text(), "777");
  // Seven seconds is what the power lasts with no step bought; each magnet step adds one.
  EXPECT_EQ(s.TextAt(ScreenState::STORE, "Magnet/Lasts"), "Lasts 7 s");
  ASSERT_TRUE(s.Press(StoreManagers::kCloseStoreCallBack));
  EXPECT_EQ(s.screen(), ScreenState::MainMenu);
}

TEST(StoreManagersTest, AStepBoughtWithExactlyItsPriceLengthensThatPowerInTheNextRun) {
  for (const PowerCase& c : kPowers) {
    SCOPED_TRACE(c.buy);
    // A new save for each power, because 250 coins pay for a single first step.
    MenuScene s(250);
    s.Press(MainMenuScreen::kStoreCallBack);
    ASSERT_TRUE(s.Press(c.buy));
    EXPECT_EQ(s.stats().CoinsCount(), 0);
    EXPECT_EQ(s.prefs.GetInt(c.stepsKey), 1);
    EXPECT_FLOAT_EQ(s.prefs.GetFloat(c.extraKey), c.stepSeconds);
    StoreManagers& store = Store();
    EXPECT_EQ(store.lifeTimecoins[0]->text(), "0") << "both balance labels show the balance after the charge";
    EXPECT_EQ(store.lifeTimecoins[1]->text(), "0");
    EXPECT_EQ(s.TextAt(ScreenState::STORE, std::string(c.row) + "/" + c.buy), "500") << "the next step's price";
    // The goods are saved before the coins are taken.
    const int coins = s.WriteIndex("coins", 1);
    // WriteIndex gives -1 for a key that was not written, so the coins write must be known to
    // exist before the order is compared. Its search starts at 1 to skip the balance saved by the
    // fixture.
    ASSERT_GE(coins, 0);
    EXPECT_LT(s.WriteIndex(c.stepsKey, 1), coins);
    EXPECT_LT(s.WriteIndex(c.extraKey), coins);

    s.world.ReloadScene();  // the next run: a new scene load
    s.Seconds(0.1);
    // The manager is fetched after the reload, since the bought seconds count from the next scene
    // load. The magnet gives 7 + 1 = 8 seconds, the jetpack and double coins 7 + 2 = 9.
    EXPECT_FLOAT_EQ((PlayerPowerManager::instance()->*c.duration)(), 7 + c.stepSeconds);
  }
}

TEST(StoreManagersTest, OneCoinShortChargesNothingAndSaysWhatIsMissing) {
  MenuScene s(249);
  s.Press(MainMenuScreen::kStoreCallBack);
  // Marks the end of the log before the tap, so the coins search below ignores earlier writes.
  const size_t before = s.written.size();
  ASSERT_TRUE(s.Press(StoreManagers::kBuyMagnet));
  EXPECT_EQ(s.stats().CoinsCount(), 249);
  EXPECT_EQ(s.prefs.GetInt("magnetpowerupclickCount"), 0);
  // The key must be absent altogether, not merely zero: a refused step writes no duration.
  EXPECT_FALSE(s.prefs.HasKey("MagnetTime"));
  EXPECT_EQ(s.WriteIndex("coins", before), -1);
  EXPECT_TRUE(Store().notEnoughCoin.activeSelf());
  EXPECT_EQ(s.TextAt(ScreenState::STORE, "notEnoughCoin"), "Not enough coins\nYou need 1 more coin");
  // It stays 1.5 s of real time, paused or not.
  s.world.SetTimeScale(0);
  // With the time scale at 0, a timer on game time would never run out. Press has already stepped
  // one frame, so the notice is about 1.42 s old after this and 1.62 s after the next wait, on
  // either side of 1.5.
  s.Seconds(1.4);
  EXPECT_TRUE(Store().notEnoughCoin.activeSelf());
  s.Seconds(0.2);
  EXPECT_FALSE(Store().notEnoughCoin.activeSelf());
}

TEST(StoreManagersTest, SixStepsFillTheBarThenTheControlShowsMaxAndTakesNoTaps) {
  MenuScene s(20000);
  s.Press(MainMenuScreen::kStoreCallBack);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(s.Press(StoreManagers::kBuyMagnet)) << "step " << i + 1;
  // The price doubles with each step, and the six add up to 15750, leaving 4250.
  EXPECT_EQ(s.stats().CoinsCount(), 20000 - (250 + 500 + 1000 + 2000 + 4000 + 8000));
  EXPECT_FLOAT_EQ(s.prefs.GetFloat("MagnetTime"), 6);
  StoreManagers& store = Store();
  EXPECT_EQ(store.MagnetBar->fillAmount(), 1);
  // After the last step the label has no next price to show, so it reads MAX and the control is
  // switched off.
  EXPECT_EQ(store.magnetCoinText->text(), "MAX");
  EXPECT_FALSE(store.magnetBuy->interactable);
  EXPECT_FALSE(s.Press(StoreManagers::kBuyMagnet)) << "a disabled control is not pressable";
  store.BuyMagnet();  // nor does a call get through
  EXPECT_EQ(s.stats().CoinsCount(), 4250);
  EXPECT_EQ(s.prefs.GetInt("magnetpowerupclickCount"), 6);
  // The notice stays hidden, which shows that the extra call was turned away because the power is
  // full and not for want of coins.
  EXPECT_FALSE(store.notEnoughCoin.activeSelf());
  EXPECT_TRUE(store.jetBuy->interactable) << "the other powers go on";

  // The store shows the same after leaving and coming back.
  s.Press(StoreManagers::kCloseStoreCallBack);
  s.Press(MainMenuScreen::kStoreCallBack);
  EXPECT_EQ(Store().magnetCoinText->text(), "MAX");
  // 7 seconds plus six steps of 1 second.
  EXPECT_EQ(s.TextAt(ScreenState::STORE, "Magnet/Lasts"), "Lasts 13 s");
}

TEST(StoreManagersTest, TheCoinsPanelOpensAndClosesWithTheBalance) {
  MenuScene s(321);
  s.Press(MainMenuScreen::kStoreCallBack);
  ASSERT_TRUE(s.Press(StoreManagers::kStoreShowCallBack));
  EXPECT_TRUE(Store().storeImage.activeSelf());
  // The second balance label must show the same balance as the first, without any purchase having
  // refreshed it.
  EXPECT_EQ(Store().lifeTimecoins[1]->text(), "321");
  ASSERT_TRUE(s.Press(StoreManagers::kCrossStoreShowCallBack));
  EXPECT_FALSE(Store().storeImage.activeSelf());
}

TEST(StoreManagersTest, TheBackKeyLeavesTheStoreAndCharacterSelectionForTheMenu) {
  MenuScene s(0);
  // Both screens are opened in the same scene, one after the other, so an entry left on the stack
  // by the first would show up in the second round.
  for (const char* opener : {MainMenuScreen::kStoreCallBack, MainMenuScreen::kCharacterSelectCallBack}) {
    SCOPED_TRACE(opener);
    ASSERT_TRUE(s.Press(opener));
    ASSERT_NE(s.screen(), ScreenState::MainMenu);
    s.world.input().FeedBackKey();
    // Gives the menu a few frames to act on the key before the screen is checked.
    s.Seconds(0.1);
    EXPECT_EQ(s.screen(), ScreenState::MainMenu) << "not the quit prompt: one press, one step back";
    // Only the main menu is left on the stack: the key removed the opened screen and did not stack
    // another menu on top.
    EXPECT_EQ(s.stackDepth(), 1u);
  }
}

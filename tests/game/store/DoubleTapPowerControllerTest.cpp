// The Vantrel offer of the main menu: charges for coins, the store when short, mission 5.
#include <gtest/gtest.h>

#include "engine/ui/Tween.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/MainMenuScreen.h"
#include "game/store/DoubleTapPowerController.h"
#include "game/store/StoreManagers.h"
#include "tests/game/store/MenuScene.h"

namespace {

// Needs a loaded MenuScene, as the instance is dereferenced unchecked. Do not keep the reference
// beyond the scene it came from.
MainMenuScreen& Menu() { return *MainMenuScreen::Instance(); }
// The controller is a component of the object that the menu holds as its offer.
DoubleTapPowerController& Offer() { return *Menu().doubleTapOffer.Get<DoubleTapPowerController>(); }

}  // namespace

TEST(DoubleTapPowerControllerTest, TheOfferBuysFromThreeHundredAndOffersTheStoreBelow) {
  // 299 and 300 sit on either side of the price, and 0 is the empty balance.
  for (int coins : {299, 300, 0}) {
    SCOPED_TRACE(coins);
    MenuScene s(coins);
    ASSERT_TRUE(s.Press(MainMenuScreen::kDoubleTapPowerCallBack));
    // Exactly one of the two controls shows: at 300 the buy control, at 299 and 0 the one that
    // leads to the store.
    EXPECT_EQ(Menu().doubleTapBuyerBtn.activeSelf(), coins >= 300);
    EXPECT_EQ(Menu().doubleTapStoreBtn.activeSelf(), coins < 300) << "a charge owned does not offer buy without coins";
    // The path has to match the scene's object names letter for letter, odd spelling included.
    EXPECT_EQ(s.TextAt(ScreenState::MainMenu, "doulbeTapClick/Card/Balance/coinsText"), std::to_string(coins));
  }
}

TEST(DoubleTapPowerControllerTest, ExactlyThreeHundredBuysOneChargeAndEveryLabelFollows) {
  MenuScene s(300);
  s.Press(MainMenuScreen::kDoubleTapPowerCallBack);
  ASSERT_TRUE(s.Press(DoubleTapPowerController::kDoubleTapBuyerCallBack));
  EXPECT_EQ(s.stats().CoinsCount(), 0);
  EXPECT_EQ(s.stats().VantrelPurchase(), 5) << "four granted at the first start, one bought";
  // The search for the coins write starts at 1 to step over the balance that MenuScene itself
  // saves first.
  EXPECT_LT(s.WriteIndex("vantrelpurchase", 1), s.WriteIndex("coins", 1)) << "the charge is saved before the coins go";
  EXPECT_EQ(Offer().doublePowerText->text(), "5");
  EXPECT_EQ(Offer().coinsText->text(), "0");
  // This label and the next belong to the menu under the offer, so a purchase has to refresh both
  // screens.
  EXPECT_EQ(Menu().lifeTimecoins[0]->text(), "0");
  EXPECT_EQ(Menu().vantrelPurchaseNo->text(), "5");
  EXPECT_FALSE(Menu().doubleTapBuyerBtn.activeSelf()) << "nothing left to buy with: the store is offered";
  EXPECT_TRUE(Menu().doubleTapStoreBtn.activeSelf());

  // A buy that gets through anyway (a stale tap) shows the notice and charges nothing.
  Offer().DoubleTapBuyerCallBack();
  // The callback is called directly because the buy control is hidden by now and Press reaches
  // visible controls only.
  EXPECT_EQ(s.stats().VantrelPurchase(), 5);
  EXPECT_TRUE(Offer().notEnoughCoins.activeSelf());
  // The balance is 0, so the whole price is missing: 300 - 0 = 300.
  EXPECT_EQ(s.TextAt(ScreenState::MainMenu, "doulbeTapClick/Card/notEnoghCoins"),
            "Not enough coins\nYou need 300 more coins");
}

TEST(DoubleTapPowerControllerTest, EveryOpeningShowsFreshNumbersAndTheStoreControlOpensTheStore) {
  MenuScene s(1000);
  s.Press(MainMenuScreen::kDoubleTapPowerCallBack);
  s.Press(DoubleTapPowerController::kCloseDoubleTapPopUp);
  EXPECT_FALSE(Menu().doubleTapOffer.activeSelf());
  // The balance changes while the offer is closed, so the 120 shown below proves that opening
  // reads it anew instead of keeping the old 1000.
  s.stats().SetCoinsCount(120);
  s.Press(MainMenuScreen::kDoubleTapPowerCallBack);
  EXPECT_EQ(Offer().coinsText->text(), "120");
  EXPECT_TRUE(Menu().doubleTapStoreBtn.activeSelf());
  ASSERT_TRUE(s.Press(MainMenuScreen::kDoubleTapStoreBtnCallBack));
  EXPECT_EQ(s.screen(), ScreenState::STORE);
  s.Press(StoreManagers::kCloseStoreCallBack);
  EXPECT_EQ(s.screen(), ScreenState::MainMenu);
  EXPECT_FALSE(Menu().doubleTapOffer.activeSelf()) << "the menu comes back without the offer over it";
}

TEST(DoubleTapPowerControllerTest, TheFifthPurchaseUnlocksMissionFiveAndPulsesTheMissionsButton) {
  // Enough for all six purchases with 8200 left over, so the buy control is never swapped for the
  // store one.
  MenuScene s(10000);
  s.Press(MainMenuScreen::kDoubleTapPowerCallBack);
  // Cleared first, so that finding it true below can only come from the purchases.
  RunCarryOver::Instance()->missionCompleteCheck = false;
  for (int i = 1; i <= 4; ++i) s.Press(DoubleTapPowerController::kDoubleTapBuyerCallBack);
  // The save holds eight charges here, four granted and four bought, yet the mission is still
  // locked: only bought ones count.
  EXPECT_EQ(s.prefs.GetString("Mission5"), "locked");
  EXPECT_FALSE(Menu().missionCompleteSplash.activeSelf());
  s.Press(DoubleTapPowerController::kDoubleTapBuyerCallBack);
  EXPECT_EQ(s.prefs.GetString("Mission5"), "Unlocked");
  EXPECT_TRUE(RunCarryOver::Instance()->missionCompleteCheck);
  EXPECT_TRUE(Menu().missionCompleteSplash.activeSelf());
  EXPECT_TRUE(Menu().missionBtn.Get<eng::Tween>()->playing()) << "the missions button pulses";
  s.Press(DoubleTapPowerController::kDoubleTapBuyerCallBack);
  // The counter stops at 5, but the sixth charge is still paid for, as the balance below shows:
  // 10000 - 1800 = 8200.
  EXPECT_EQ(s.gm().missionSixCounter, 5) << "a sixth purchase counts no further";
  EXPECT_EQ(s.stats().CoinsCount(), 10000 - 6 * 300);
}

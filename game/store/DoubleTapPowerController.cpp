/*
 * Sells Vantrel charges one press at a time from a popup that stays open after a purchase. Refresh
 * writes the numbers and swaps the buy and store buttons; it runs on each opening and after a
 * purchase or a refusal for lack of coins, so the display follows the stats. Closing shows ads,
 * restores the time scale and switches off the popup's own object.
 */
#include "game/store/DoubleTapPowerController.h"

#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/missions/MissionRules.h"
#include "game/save/GameStats.h"
#include "game/store/CoinNotice.h"
#include "game/store/StorePrices.h"

namespace {
GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}
}  // namespace

DoubleTapPowerController::DoubleTapPowerController() {
  RegisterOp(kDoubleTapBuyerCallBack, [this] { DoubleTapBuyerCallBack(); });
  RegisterOp(kStoreBtnCallBack, [this] { StoreBtnCallBack(); });
  RegisterOp(kCloseDoubleTapPopUp, [this] { closeDoubleTapPopUp(); });
  RegisterOp("CloseNotEnoughCoinDisable", [this] { CloseNotEnoughCoinDisable(); });
}

void DoubleTapPowerController::Enabled() { Refresh(); }

void DoubleTapPowerController::Refresh() {
  GameStats* stats = Stats();
  if (!stats) return;
  const int balance = stats->CoinsCount();
  if (eng::Text* t = coinsText.get()) t->SetNumber(balance);
  if (eng::Text* t = doublePowerText.get()) t->SetNumber(stats->VantrelPurchase());
  // At the default price of 300, a balance of 300 offers the buy button and 299 the store button.
  const bool canBuy = balance >= store_prices::VantrelCharge();
  coinBtn.SetActive(canBuy);
  storeBtn.SetActive(!canBuy);
}

void DoubleTapPowerController::DoubleTapBuyerCallBack() {
  GameStats* stats = Stats();
  GameManager* gm = GameManager::Instance();
  if (!stats || !gm) return;
  const int price = store_prices::VantrelCharge();
  const int balance = stats->CoinsCount();
  if (balance < price) {
    if (CoinNotice* notice = notEnoughCoins.Get<CoinNotice>()) notice->Show(price - balance);
    Refresh();
    return;
  }
  // The goods before the charge: a crash in between never takes coins for nothing.
  stats->AddVantrelCharges(1);
  stats->SetCoinsCount(balance - price);
  // Counts the purchase towards mission 5, numbered from 0, which by default reads "Buy 5 Vantrel
  // charges".
  mission_rules::Advance(world().prefs(), 5, gm->missionSixCounter, 5, 4);
  // While the HUD is the current state the menu is treated as absent, so its labels and mission
  // pulse are left alone.
  MainMenuScreen* menu = gm->currentState != ScreenState::HUDController ? MainMenuScreen::Instance() : nullptr;
  if (menu) {
    menu->RefreshLabels();
    if (mission_rules::AnyWaiting(world().prefs())) menu->PulseMissions();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
  Refresh();
}

void DoubleTapPowerController::StoreBtnCallBack() {
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(ScreenState::STORE);
}

void DoubleTapPowerController::closeDoubleTapPopUp() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
  }
  // Normal speed returns on closing, whatever time scale was in force while the popup was up.
  world().SetTimeScale(1);
  object().SetActive(false);
}

void DoubleTapPowerController::CloseNotEnoughCoinDisable() { notEnoughCoins.SetActive(false); }

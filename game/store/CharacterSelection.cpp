/*
 * Runs the look picker: the arrows move `count` through the looks and ShowLook redraws what
 * depends on it, while the play operation picks an owned look or buys a locked one. The look being
 * browsed lives only in `count`; the picked one is kept in the game stats, and WearPicked dresses
 * the runner from there. Both ways out, going home and starting a run, set `leaving_`, which
 * blocks further picks, purchases and exits until Enabled clears it.
 */
#include "game/store/CharacterSelection.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/CustomAnalytics.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/save/GameStats.h"
#include "game/store/CoinNotice.h"
#include "game/store/PriceTag.h"
#include "game/store/RunnerLook.h"
#include "game/store/StoreKeys.h"
#include "game/store/StorePrices.h"
#include "game/track/PlatformManager.h"

eng::InstanceCache<CharacterSelection> CharacterSelection::instance_;

namespace {

// Null while there is no GameManager or it holds no stats, so every caller checks the result
// first.
GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

const char* const kLookNames[runner_look::kLookCount] = {"Classic", "Blossom", "Sunrise", "Lime Rush", "Red Comet"};
const eng::Name kPortraits[runner_look::kLookCount] = {"look_0", "look_1", "look_2", "look_3", "look_4"};

}  // namespace

// The prices are copied once here; a price that changes later does not reach this object.
CharacterSelection::CharacterSelection() {
  character1Cost = store_prices::Look(1);
  character2Cost = store_prices::Look(2);
  character3Cost = store_prices::Look(3);
  character4Cost = store_prices::Look(4);
  RegisterOp(kNext, [this] { OnButtonPress(kNext); });
  RegisterOp(kPrevious, [this] { OnButtonPress(kPrevious); });
  RegisterOp(kPlay, [this] { OnButtonPress(kPlay); });
  RegisterOp(kGamePlayCallBack, [this] { GamePlayCallBack(); });
  RegisterOp(menu_ops::kHomeBtnCallBack, [this] { HomeBtnCallBack(); });
  RegisterOp("disableNotEnoughCoin", [this] { disableNotEnoughCoin(); });
}

CharacterSelection* CharacterSelection::instance() { return instance_.Find(); }

int CharacterSelection::Price(int look) const {
  switch (look) {
    case 1: return character1Cost;
    case 2: return character2Cost;
    case 3: return character3Cost;
    case 4: return character4Cost;
    // Look 0 lands here, and so does any number outside 1 to 4.
    default: return 0;
  }
}

// Each opening starts at look 0, whichever look is picked, and lets the exits work again.
void CharacterSelection::Enabled() {
  instance_ = this;
  leaving_ = false;
  count = 0;
  ShowLook(0);
}

void CharacterSelection::Begin() {
  if (GameStats* stats = Stats())
    if (eng::Text* t = coinText.get()) t->SetNumber(stats->CoinsCount());
  CustomAnalytics::logDesignEvent("CharacterSelection");
}

// However the screen is left, the runner goes on in the look that was picked (never one only
// browsed to).
void CharacterSelection::Disabled() { WearPicked(); }

void CharacterSelection::Tick() {
  if (world().input().GetBackKeyDown()) HomeBtnCallBack();
}

void CharacterSelection::WearPicked() {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = Stats();
  if (gm && stats) runner_look::Apply(*gm, runner_look::Chosen(*stats));
}

void CharacterSelection::ShowLook(int k) {
  // The number indexes both arrays below, so one that is not a look leaves the display as it was.
  if (!runner_look::IsLook(k)) return;
  if (eng::Image* img = portrait.get()) img->picture = kPortraits[k];
  if (eng::Text* t = lookName.get()) t->SetText(kLookNames[k]);
  powerUpText.SetActive(k == runner_look::kDoubleCoinsLook || k == runner_look::kDoubleScoreLook);
  doubleCoinsText.SetActive(k == runner_look::kDoubleCoinsLook);
  doubleScoreText.SetActive(k == runner_look::kDoubleScoreLook);
  const bool owned = runner_look::Owned(world().prefs(), k);
  // Exactly one of the two buttons is offered. A locked look 3, for example, shows the coin
  // button, the lock mark and the double-coins caption.
  selectBtn.SetActive(owned);
  coinBtn.SetActive(!owned);
  lockMark.SetActive(!owned);
  GameStats* stats = Stats();
  if (!owned)
    if (eng::Text* t = lookPriceText.get()) {
      t->SetNumber(Price(k));
      // Without stats the balance counts as 0 when the price is marked.
      PriceTag::Mark(*t, Price(k), stats ? stats->CoinsCount() : 0);
    }
  if (eng::Text* t = selectLabel.get()) t->SetText(stats && runner_look::Chosen(*stats) == k ? "IN USE" : "PICK");
  // The first and the last look: the arrow that would go further fades, so its press is no surprise.
  constexpr float kArrowEndAlpha = 0.3f;
  if (eng::Image* img = previousArrow.get()) img->color.a = k > 0 ? 1.0f : kArrowEndAlpha;
  if (eng::Image* img = nextArrow.get()) img->color.a = k < runner_look::kLookCount - 1 ? 1.0f : kArrowEndAlpha;
}

void CharacterSelection::OnButtonPress(std::string_view btn) {
  if (btn == kNext) {
    // Browsing stops at the ends instead of wrapping: with five looks, a press at 4 stays at 4.
    if (count < runner_look::kLookCount - 1) ++count;
    ShowLook(count);
    return;
  }
  if (btn == kPrevious) {
    if (count > 0) --count;
    ShowLook(count);
    return;
  }
  // A successful pick or purchase ends in HomeBtnCallBack, which sets `leaving_`, so a quick
  // second press stops here and cannot charge again.
  if (btn != kPlay || leaving_) return;
  GameStats* stats = Stats();
  if (!stats) return;
  const int k = count;
  if (runner_look::Owned(world().prefs(), k)) {
    stats->SetPlayerSelect(k);
    HomeBtnCallBack();
    return;
  }
  const int price = Price(k);
  const int balance = stats->CoinsCount();
  // A balance equal to the price is enough. With a price of 2500 and 2100 coins, the notice is
  // told 400 are missing and nothing is bought.
  if (balance < price) {
    if (CoinNotice* notice = notEnoughCoin.Get<CoinNotice>()) notice->Show(price - balance);
    return;
  }
  // The goods first, then the charge: a crash in between never takes coins for nothing.
  world().prefs().SetInt(store_keys::kLookBoughtPrefix + std::to_string(k), 1);
  stats->SetPlayerSelect(k);
  stats->SetCoinsCount(balance - price);
  if (eng::Text* t = coinText.get()) t->SetNumber(stats->CoinsCount());
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
  HomeBtnCallBack();
}

void CharacterSelection::GamePlayCallBack() {
  if (leaving_) return;
  leaving_ = true;
  WearPicked();
  // The track is started and the player object switched on before the HUD is pushed; each step is
  // skipped if its manager is absent.
  if (PlatformManager* track = PlatformManager::instance()) track->gameStartFunction();
  if (GamePlayManager* gp = GamePlayManager::Instance()) gp->player.SetActive(true);
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(ScreenState::HUDController);
}

void CharacterSelection::HomeBtnCallBack() {
  if (leaving_) return;
  leaving_ = true;
  WearPicked();
  // Back to the menu below, not a new one on top: the stack stays as deep as before.
  if (MenuManager* menus = MenuManager::Instance()) menus->PopMenuToState(ScreenState::MainMenu);
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    // Hiding comes before the top-left request; the other way round, the banner just asked for
    // could be hidden too.
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
  }
}

void CharacterSelection::disableNotEnoughCoin() { notEnoughCoin.SetActive(false); }

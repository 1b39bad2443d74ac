/*
 * Sells upgrade steps for three powers and keeps the store's widgets in line with the save. Each
 * power is one row of member pointers in a table, so buying, pricing and drawing share the same
 * code. A purchase refreshes, checks, writes the goods, takes the coins and refreshes again. The
 * refresh is more than drawing: it also saves the next price of each unfinished power, and the
 * purchase then reads that price. Levels, step counts and coins are reached through the game
 * manager, and without it refreshes and purchases do nothing.
 */
#include "game/store/StoreManagers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MenuManager.h"
#include "game/save/GameStats.h"
#include "game/store/CoinNotice.h"
#include "game/store/PowerExtraTime.h"
#include "game/store/PriceTag.h"
#include "game/store/StoreKeys.h"
#include "game/store/StorePrices.h"

namespace {

constexpr int kSteps = PowerExtraTime::kSteps;
// Slightly more than a sixth, so that six steps reach 1.002 and pass the level >= 1 test in Buy,
// while five stop at 0.835.
constexpr float kLevelStep = 0.167f;  // a step's share of the bar

// Null without a game manager or while its stats reference is empty; UpdatePowerUps and Buy return
// early then.
GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

}  // namespace

// Where one power keeps its upgrade state, and its widgets on the screen.
struct StoreManagers::PowerKeys {
  float (GameStats::*level)();
  void (GameStats::*setLevel)(float);
  int (GameStats::*steps)();
  void (GameStats::*setSteps)(int);
  int (GameStats::*price)();
  void (GameStats::*setPrice)(int);
  const char* extraSeconds;  // seconds added to the power in a run
  const char* levelCopy;     // copies nothing reads
  const char* priceCopy;
  // Pointers to the store's own members, not to widgets: they are read through this->* at each
  // use, so the static table holds for any store and any later change of widget.
  eng::Ref<eng::Image> StoreManagers::*bar;
  eng::Ref<eng::Text> StoreManagers::*priceLabel;
  eng::Ref<eng::Button> StoreManagers::*button;
  eng::Ref<eng::Text> StoreManagers::*timeLabel;
};

const StoreManagers::PowerKeys& StoreManagers::Keys(Power p) {
  // Indexed by Power, so the rows must stay in the enum's order: magnet, jetpack, double coins.
  static const PowerKeys kKeys[] = {
      {&GameStats::Magnet_Value, &GameStats::SetMagnet_Value, &GameStats::MagnetPowerUpClickCount,
       &GameStats::SetMagnetPowerUpClickCount, &GameStats::VALIDBuyMagnetCoins, &GameStats::SetVALIDBuyMagnetCoins,
       PowerExtraTime::kMagnetKey, store_keys::kMagnetLevelCopy, store_keys::kMagnetPriceCopy,
       &StoreManagers::MagnetBar, &StoreManagers::magnetCoinText, &StoreManagers::magnetBuy,
       &StoreManagers::magnetTime},
      {&GameStats::JetFlying_Value, &GameStats::SetJetFlying_Value, &GameStats::JetPowerUpClickCount,
       &GameStats::SetJetPowerUpClickCount, &GameStats::VALIDBuyFlyingJetCoins, &GameStats::SetVALIDBuyFlyingJetCoins,
       PowerExtraTime::kJetpackKey, store_keys::kJetpackLevelCopy, store_keys::kJetpackPriceCopy,
       &StoreManagers::fireBar, &StoreManagers::jetCoinText, &StoreManagers::jetBuy, &StoreManagers::jetTime},
      {&GameStats::DoubleCoins_Value, &GameStats::SetDoubleCoins_Value, &GameStats::DoubleCoinPowerUpClickCount,
       &GameStats::SetDoubleCoinPowerUpClickCount, &GameStats::VALIDBuyDoubleCoinsDis,
       &GameStats::SetVALIDBuyDoubleCoinsDis, PowerExtraTime::kDoubleCoinsKey, store_keys::kDoubleCoinsLevelCopy,
       store_keys::kDoubleCoinsPriceCopy, &StoreManagers::DoubleCoinsBar, &StoreManagers::doubleCoinText,
       &StoreManagers::doubleCoinsBuy, &StoreManagers::doubleCoinsTime},
  };
  return kKeys[p];
}

StoreManagers::StoreManagers() {
  for (size_t i = 0; i < stepPrices.size(); ++i) stepPrices[i] = store_prices::PowerStep(static_cast<int>(i) + 1);
  RegisterOp(kBuyMagnet, [this] { BuyMagnet(); });
  RegisterOp(kBuyFlyingJet, [this] { BuyFlyingJet(); });
  RegisterOp(kBuyDoubleCoins, [this] { BuyDoubleCoins(); });
  RegisterOp(kStoreShowCallBack, [this] { StoreShowCallBack(); });
  RegisterOp(kCrossStoreShowCallBack, [this] { CrossStoreShowCallBack(); });
  RegisterOp(kCloseStoreCallBack, [this] { CloseStoreCallBack(); });
  // DoneParticleFunc uses this same string in Invoke and CancelInvoke, so the spellings must stay
  // equal.
  RegisterOp("hideDoneParticle", [this] { hideDoneParticle(); });
}

void StoreManagers::Begin() { UpdatePowerUps(); }

void StoreManagers::Tick() {
  if (world().input().GetBackKeyDown()) CloseStoreCallBack();
}

// Steps count from 1 and the array from 0: step 3 reads index 2. A step outside the ladder gives 0
// instead of reading past the array.
int StoreManagers::LadderPrice(int step) const {
  return step >= 1 && step <= kSteps ? stepPrices[static_cast<size_t>(step - 1)] : 0;
}

void StoreManagers::UpdatePowerUps() {
  GameStats* stats = Stats();
  if (!stats) return;
  const int balance = stats->CoinsCount();
  for (const eng::Ref<eng::Text>& label : lifeTimecoins)
    if (eng::Text* t = label.get()) t->SetNumber(balance);
  for (Power p : {kMagnet, kDoubleCoins, kJetpack}) PriceUpdate(p);
  for (Power p : {kMagnet, kJetpack, kDoubleCoins}) {
    const PowerKeys& k = Keys(p);
    if (eng::Image* bar = (this->*k.bar).get()) bar->SetFillAmount((stats->*k.level)());
  }
}

// Uses the stats without a null check, so it may be called only after one, as UpdatePowerUps does.
void StoreManagers::PriceUpdate(Power p) {
  GameStats* stats = Stats();
  const PowerKeys& k = Keys(p);
  const int steps = (stats->*k.steps)();
  const bool full = steps >= kSteps;
  if (!full) {
    // The steps already bought plus one: after two, the price shown and saved is that of step 3.
    // At the last step the saved price is left as it was.
    const int price = LadderPrice(steps + 1);
    (stats->*k.setPrice)(price);
    if (eng::Text* t = (this->*k.priceLabel).get()) t->SetNumber(price);
  } else if (eng::Text* t = (this->*k.priceLabel).get()) {
    t->SetText("MAX");
  }
  if (eng::Button* b = (this->*k.button).get()) b->interactable = !full;
  // A finished power is marked with cost 0, which a balance of 0 or more covers, so MAX is not
  // dimmed as out of reach.
  PriceTag::Mark(this->*k.priceLabel, full ? 0 : LadderPrice(steps + 1), stats->CoinsCount());
  if (eng::Text* t = (this->*k.timeLabel).get()) {
    GameManager* gm = GameManager::Instance();
    const float base = static_cast<float>(gm ? gm->powerDuration : 7);
    // Adding 0.5 before the cast rounds to the nearest second instead of cutting down: a base of 7
    // with 2 extra gives 9.5 and shows 9, and a sum of 8.99 shows 9 too.
    const int seconds = static_cast<int>(base + PowerExtraTime::Read(world().prefs(), k.extraSeconds) + 0.5f);
    t->SetText("Lasts " + std::to_string(seconds) + " s");
  }
}

void StoreManagers::BuyMagnet() { Buy(kMagnet); }
void StoreManagers::BuyFlyingJet() { Buy(kJetpack); }
void StoreManagers::BuyDoubleCoins() { Buy(kDoubleCoins); }

void StoreManagers::Buy(Power p) {
  GameStats* stats = Stats();
  if (!stats) return;
  const PowerKeys& k = Keys(p);
  const int balance = stats->CoinsCount();
  // Brings the saved price up to the ladder's price for the coming step before it is read below,
  // so a price saved under other settings is not charged.
  UpdatePowerUps();
  const int steps = (stats->*k.steps)();
  const float level = (stats->*k.level)();
  if (steps >= kSteps || level >= 1) return;  // fully upgraded: the control shows MAX
  const int price = (stats->*k.price)();
  if (balance < price) {
    // The notice gets the shortfall: a price of 500 and a balance of 420 give 80. A balance equal
    // to the price goes on to buy.
    if (CoinNotice* notice = notEnoughCoin.Get<CoinNotice>()) notice->Show(price - balance);
    return;
  }
  // The goods first, then the charge: a crash in between never takes coins for nothing.
  const float next = level + kLevelStep;
  (stats->*k.setLevel)(next);
  (stats->*k.setSteps)(steps + 1);
  eng::Prefs& prefs = world().prefs();
  // Read limits the old value to the range of six steps first, so an out-of-range save is pulled
  // back before the step is added.
  prefs.SetFloat(k.extraSeconds, PowerExtraTime::Read(prefs, k.extraSeconds) + PowerExtraTime::StepSeconds(k.extraSeconds));
  prefs.SetFloat(k.levelCopy, next);
  stats->SetCoinsCount(balance - price);
  UpdatePowerUps();  // the next price, the bar and both balance labels
  // Comes after the refresh, which has just set the next step's price; after the sixth step the
  // copy repeats that step's own price.
  prefs.SetInt(k.priceCopy, (stats->*k.price)());
  // The star bursts over the control that was tapped (its row is a direct child of the screen).
  eng::Button* button = (this->*k.button).get();
  eng::SceneObject* row = button ? button->object().parentObject() : nullptr;
  eng::RectTransform* at = doneStarParticle.Get<eng::RectTransform>();
  // The sum below adds only one level of offsets, so it holds only for a row directly under this
  // screen; otherwise the effect stays where it was.
  if (row && at && row->parent() == objectId()) {
    const eng::RectTransform& b = *button->GetComponent<eng::RectTransform>();
    const eng::RectTransform& r = *row->Get<eng::RectTransform>();
    // Row offset, plus the button's anchor measured from the row's middle, plus the button's own
    // offset. In a row 600 wide at x 0, an anchor of 0.75 and an offset of -20 give 150 - 20 =
    // 130.
    at->anchoredPosition = {r.anchoredPosition.x + (b.anchorMin.x - 0.5f) * r.sizeDelta.x + b.anchoredPosition.x,
                            r.anchoredPosition.y + (b.anchorMin.y - 0.5f) * r.sizeDelta.y + b.anchoredPosition.y};
  }
  DoneParticleFunc();
}

void StoreManagers::DoneParticleFunc() {
  doneStarParticle.SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
  // Drops a hide still pending from the last upgrade, which would cut this burst short of its half
  // second.
  CancelInvoke("hideDoneParticle");
  Invoke("hideDoneParticle", 0.5);
}

void StoreManagers::hideDoneParticle() { doneStarParticle.SetActive(false); }

void StoreManagers::StoreShowCallBack() {
  storeImage.SetActive(true);
  UpdatePowerUps();
}

void StoreManagers::CrossStoreShowCallBack() {
  // Rewritten before the panel goes, so the store under it already shows the current balance.
  UpdatePowerUps();
  storeImage.SetActive(false);
}

// Both the close control and the back key come through here; a missing ads handler or menu manager
// skips just its own part.
void StoreManagers::CloseStoreCallBack() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
    ads->ShowInterstitialAds();
  }
  if (MenuManager* menus = MenuManager::Instance()) menus->PopMenu();
}

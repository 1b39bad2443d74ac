#include "game/menus/GameOverMenu.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/ads/AdsHandler.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/menus/TextNumber.h"
#include "game/options/RunBest.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"

GameOverMenu::GameOverMenu() {
  RegisterOp("GameOverCallBack", [this] { GameOverCallBack(); });
  RegisterOp(menu_ops::kDisableAdsPopUp, [this] { disableAdsPopUp(); });
  RegisterOp(kEndOfOfferAdsOp, [this] { ShowEndOfOfferAds(); });
  RegisterOp(kAfterHighScoreOp, [this] { AfterHighScore(); });
}

ReviveOffer* GameOverMenu::offer() const { return object().Get<ReviveOffer>(); }
RunResults* GameOverMenu::results() const { return object().Get<RunResults>(); }
RatePrompt* GameOverMenu::rating() const { return object().Get<RatePrompt>(); }

bool GameOverMenu::reviveOfferOpen() const {
  const ReviveOffer* o = offer();
  return o && o->open();
}

bool GameOverMenu::leaving() const {
  const RunResults* r = results();
  return r && r->leaving();
}

void GameOverMenu::Begin() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  // The engine draws every canvas as a screen overlay already.
  GamePlayGUI* gui = GamePlayGUI::Instance();
  // The double-reward offer taken before this run is paid by this game over, and only by it.
  if (gui && GameManager::isRewarded2xEnabled) {
    GameManager::isRewarded2xEnabled = false;
    gui->DoubleCoinsCollected();
  }
  // During the run the balance got one per coin; the multipliers and the offer are paid now, so
  // the results show what the run paid. The best and the missions are kept with them.
  run_end::Keep(world());
  ShowNumber(scoreText, gui ? gui->score : 0);
  const int coins = gui ? gui->coinsCollected : 0;
  ShowNumber(coinText, coins);
  if (RunResults* r = results())
    for (auto& t : r->coinsNumber) ShowNumber(t, coins);
  GameOverCallBack();
}

void GameOverMenu::GameOverCallBack() {
  GamePlayGUI* gui = GamePlayGUI::Instance();
  RunResults* r = results();
  if (r) r->Coin2XBtn.SetActive(true);
  int price = 0;
  if (RunCarryOver* keep = RunCarryOver::Instance()) {
    keep->rateUsCounter += 1;
    // Doubles at every game over of a run, up to the cap, so it never wraps.
    const int cap = std::max(1, Settings().revivePriceCap);
    keep->revivePrice = keep->revivePrice >= cap / 2 ? cap : keep->revivePrice * 2;
    price = keep->revivePrice;
  }
  // The rate prompt never covers the revive offer: when it is due it waits for the countdown.
  if (ReviveOffer* o = offer()) o->Open(price);
  if (r) r->Hide();
  if (RatePrompt* p = rating()) p->rateUsPop.SetActive(false);
  if (gui) gui->oneTimeShowHighScoreText = false;
}

void GameOverMenu::OfferEnded() {
  ShowEndOfOfferAds();
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = GameManager::Stats();
  const int score = gui ? gui->score : 0;
  if (!stats || score < run_best::Best(*stats)) {
    ShowResults();
    RunCarryOver* keep = RunCarryOver::Instance();
    if (keep && keep->rateUsCounter >= kRateEvery) AskRating();
    return;
  }
  // A new best (or a tie): the high-score screen, its clip over the dipped music.
  if (ReviveOffer* o = offer()) o->Hide();
  if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::HighScorePanel);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(kHighScoreMusicVolume);
    sound->Play_OneShot(sound->_highScoreSound);
  }
  Invoke(kAfterHighScoreOp, kHighScoreSeconds);
}

void GameOverMenu::ShowResults() {
  if (ReviveOffer* o = offer()) o->Hide();
  if (RunResults* r = results()) r->Show();
}

void GameOverMenu::AskRating() {
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->rateUsCounter = 0;
  if (RatePrompt* p = rating()) p->Ask();
}

void GameOverMenu::AfterHighScore() {
  if (MenuManager* m = MenuManager::Instance())
    if (GameManager* gm = GameManager::Instance(); gm && gm->currentState == ScreenState::HighScorePanel) m->PopMenu();
  // The high-score screen restores the camera itself when it closes; this covers a screen that is
  // already gone.
  if (GamePlayManager* gpm = GamePlayManager::Instance())
    if (auto* cam = gpm->mainCamera.Get<eng::Camera>()) cam->cullingMask = eng::kAllLayers;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(1);
  ShowResults();
  // After a new best the prompt may be asked; RatePrompt paces it.
  AskRating();
}

void GameOverMenu::disableAdsPopUp() { videoAdsPopUp.SetActive(false); }

void GameOverMenu::ShowEndOfOfferAds() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->ShowBannerBottomCenter();
  }
}

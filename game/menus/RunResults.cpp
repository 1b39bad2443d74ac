/*
 * Pays out and closes a finished run: it shows the results, doubles the coins once after a video,
 * shares the run, and leaves by play again or home. Play again takes two steps, as ReStart raises
 * the overlay with its offer and OnNoButtonClicked then leaves; home leaves at once. Both exits
 * set leaving_, wait in AfterTheAd until no full-screen ad is up, and then call a registered
 * operation that keeps the run and reloads the scene. Busy turns presses away during an exit or a
 * revive.
 */
#include "game/menus/RunResults.h"

#include <string>

#include "engine/services/RunSharing.h"

#include "game/ads/AdsHandler.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/ads/RewardedVideo.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuOps.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/TextNumber.h"
#include "game/save/GameStats.h"

namespace {
const eng::Name kAfterLoading("AfterLoadingCallbackEvents");
const eng::Name kGotoHome("GotoHome");
}  // namespace

RunResults::RunResults() {
  RegisterOp(kRewardedBtnClick1, [this] { RewardedBtnClick(); });
  RegisterOp(kRewardAfterVideoForSave, [this] { RewardAfterVideoForSave(); });
  RegisterOp(kRewardedBtnClick2xCoin, [this] { RewardedBtnClick2xCoin(); });
  RegisterOp(kReStart, [this] { ReStart(); });
  RegisterOp(kOnNoButtonClicked, [this] { OnNoButtonClicked(); });
  RegisterOp(menu_ops::kOnRewarded2xLoadingCallback, [this] { OnRewarded2xLoadingCallback(); });
  RegisterOp(kHomeCallBack, [this] { HomeCallBack(); });
  RegisterOp(kShareRun, [this] { ShareRun(); });
  RegisterOp(kAfterLoading, [this] { AfterLoadingCallbackEvents(); });
  RegisterOp(kGotoHome, [this] { GotoHome(); });
}

void RunResults::Show() { gameOverPanel.SetActive(true); }

// Without a ReviveOffer on the object, leaving_ alone decides. Nothing in this class clears
// leaving_, so an exit once begun is final for this component.
bool RunResults::Busy() const {
  const ReviveOffer* offer = object().Get<ReviveOffer>();
  return leaving_ || (offer && offer->reviving());
}

// Pays nothing yet: it sets the mode, and RewardAfterVideoForSave adds the coins.
void RunResults::RewardedBtnClick() {
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
  GameManager::rewardMode = GameManager::RewardMode::DoubleRunCoins;
}

// The control's second binding. The coin revive it once called off is over before the results show.
void RunResults::RewardedBtnClick2xCoin() {}

void RunResults::RewardAfterVideoForSave() {
  // Once per screen, and only while its control is offered.
  if (!oneTime || leaving_ || !Coin2XBtn.activeInHierarchy()) return;
  Coin2XBtn.SetActive(false);
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = GameManager::Stats();
  if (!gui) return;
  gui->DoubleCoinsCollected();
  // The balance already holds the run's coins: the video pays the increase it shows.
  if (stats) stats->AddCoins(int64_t{gui->coinsCollected} - gui->coinsBanked);
  // Marks the increase as paid. With 120 banked and 240 now collected, the balance gained 120, and
  // the difference left is 0.
  gui->coinsBanked = gui->coinsCollected;
  for (auto& t : coinsNumber) ShowNumber(t, gui->coinsCollected);
  if (ReviveOffer* offer = object().Get<ReviveOffer>()) offer->UpdateBalanceText();
  oneTime = false;
}

// leaving_ stays false here, because the offer raised over the overlay still has to take an
// answer.
void RunResults::ReStart() {
  if (Busy()) return;
  Loading.SetActive(true);
  popup2xLoading.SetActive(true);  // the offer goes up with the overlay
}

void RunResults::OnNoButtonClicked() {
  // Also called after any double-reward video: only this screen's own offer leads on here.
  if (Busy() || !Loading.activeSelf()) return;
  // Set before anything else, so a second call, say from a late video callback, stops at Busy
  // instead of starting another reload.
  leaving_ = true;
  world().SetTimeScale(1);
  popup2xLoading.SetActive(false);
  RunCarryOver* keep = RunCarryOver::Instance();
  if (keep) keep->playAgainCount += 1;
  // The count is raised before it is logged, so a count of 0 gives "Restart_1", the same text as
  // when there is no RunCarryOver.
  CustomAnalytics::logDesignEvent("Restart_" + std::to_string(keep ? keep->playAgainCount : 1));
  if (AdsHandler* ads = AdsHandler::Instance()) {
    if (!GameManager::isRewarded2xEnabled) ads->ShowInterstitialAds();
    ads->ShowBannerBottomLeft();
  }
  StartSequence(AfterTheAd(kAfterLoading));
}

eng::Sequence RunResults::AfterTheAd(eng::Name op) {
  // Waits a frame before the first test, so even with no ad up the operation runs a frame after
  // the press, never inside it.
  do co_await eng::NextFrame();
  while (AdsManager::FullScreenAdBusy());
  CallOp(op);
}

// Leaves leaving_ unset on purpose of the next step: OnNoButtonClicked, called after the video,
// would otherwise be turned away by Busy.
void RunResults::OnRewarded2xLoadingCallback() {
  if (Busy()) return;
  GameManager::rewardMode = GameManager::RewardMode::DoubleNextRun;
  RewardedVideo::ShowVideoOrNotice();
}

void RunResults::AfterLoadingCallbackEvents() {
  Loading.SetActive(false);
  world().SetTimeScale(1);
  // Set before the reload, as GotoHome does not; this flag and the Playing state below are what
  // set play again apart from home.
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->checkFromGameOver = true;
  run_end::Keep(world());  // kept at the game over already; this finds nothing new
  world().ReloadScene();
  MyGame::gameState = MyGame::GameState::Playing;
}

void RunResults::ShareRun() {
  if (Busy()) return;
  eng::RunSharing* sharing = world().services().sharing;
  if (!sharing) {
    eng::Log::Info("Share: this platform has no way to share a run");
    return;
  }
  std::string error;
  if (!sharing->ShareRun(error)) eng::Log::Warning("Share: " + error);
  // Read after a failure too, so the player can be told of it; an empty notice shows nothing.
  const std::string said = sharing->notice();
  eng::Text* text = shareNoticeText.get();
  if (said.empty() || !text) return;
  text->SetText(said);
  shareNotice.SetActive(false);  // shown again from the start, so its time starts again too
  shareNotice.SetActive(true);
}

void RunResults::HomeCallBack() {
  if (Busy()) return;
  leaving_ = true;
  world().SetTimeScale(1);
  // Takes down the double-reward offer in case ReStart had raised it, leaving the bare overlay for
  // the wait.
  popup2xLoading.SetActive(false);
  Loading.SetActive(true);
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->HideBannerAds();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
    ads->ShowInterstitialAds();
  }
  StartSequence(AfterTheAd(kGotoHome));
}

void RunResults::GotoHome() {
  world().SetTimeScale(1);
  // Has to come before ReloadScene, while the world still holds the run that is to be kept.
  run_end::Keep(world());
  if (AdsHandler* ads = AdsHandler::Instance()) ads->ShowInterstitialAds();
  world().ReloadScene();
}

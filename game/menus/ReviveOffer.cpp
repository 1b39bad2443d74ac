/*
 * Runs the timed choice between continuing a finished run and going on to the results. Open starts
 * the countdown, and three things can close the offer: the countdown itself, a refusal, or a
 * revive by coins or video. The first two meet in End, which hands over to GameOverMenu; both
 * revives meet in ReviveStart, which prepares the runner and schedules BackToRun by name. The
 * shared stage_ keeps these paths apart, since payment, video reward and refusal act only while it
 * is Counting.
 */
#include "game/menus/ReviveOffer.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/CustomAnalytics.h"
#include "game/audio/SoundManager.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/flow/RunFeedback.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/TextNumber.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerRecovery.h"
#include "game/save/GameStats.h"
#include "game/store/PriceTag.h"

namespace {
// Used both to register the operation and to schedule it with Invoke, so the two uses have to stay
// the same name.
const eng::Name kPlayerSaveFunc("PlayerSaveFunc");
const eng::Name kHidePopUp("HidePopUp");
const eng::Name kRun(meshes::kRunClip);
}  // namespace

ReviveOffer::ReviveOffer() {
  RegisterOp(kSaveCallBack, [this] { PayCoinRevive(); });
  RegisterOp(kRewardedBtnClick0, [this] { RewardedBtnClick(); });
  RegisterOp(kContinioueInGameCallBack, [this] { ContinioueInGameCallBack(); });
  RegisterOp(kNoThanksCallBack, [this] { NoThanksCallBack(); });
  RegisterOp(kPlayerSaveFunc, [this] { BackToRun(); });
  RegisterOp(kHidePopUp, [this] { HidePopUp(); });
}

void ReviveOffer::Open(int price) {
  ShowNumber(revivePriceText, price);
  UpdateBalanceText();
  if (GameStats* stats = GameManager::Stats()) PriceTag::Mark(revivePriceText, price, stats->CoinsCount());
  offerPanel.SetActive(true);
  stage_ = Stage::Counting;
  countdown_ = StartSequence(Countdown());
}

void ReviveOffer::UpdateBalanceText() {
  GameStats* stats = GameManager::Stats();
  ShowNumber(balanceText, stats ? stats->CoinsCount() : 0);
}

eng::Sequence ReviveOffer::Countdown() {
  if (eng::Text* t = timerText.get()) t->object().SetActive(true);
  for (int d = kCountdownFrom; d >= 1; --d) {
    ShowNumber(timerText, d);
    co_await eng::WaitSeconds(1);
  }
  // A revive does not stop this sequence, so it may still get here with the stage at Reviving;
  // without the check the results would open over the resumed run.
  if (stage_ == Stage::Counting) End();
}

// Both callers check for Counting first, and the stage changes before the screen is told, so one
// offer reports its end once.
void ReviveOffer::End() {
  stage_ = Stage::Ended;
  if (eng::Text* t = timerText.get()) t->object().SetActive(false);
  if (GameOverMenu* screen = object().Get<GameOverMenu>()) screen->OfferEnded();
}

void ReviveOffer::NoThanksCallBack() {
  // Only while the offer takes an answer: a revive under way, or the results, are left alone.
  if (!open()) return;
  StopSequence(countdown_);
  notEnoughCoin.SetActive(false);
  End();
}

void ReviveOffer::PayCoinRevive() {
  // One charge per revive: a press while one is under way, or after the offer closed, does nothing.
  if (!open()) return;
  GameStats* stats = GameManager::Stats();
  RunCarryOver* keep = RunCarryOver::Instance();
  if (!stats || !keep) return;
  // The charge is read from RunCarryOver while the label shows the argument of Open, so the caller
  // of Open must pass this same value.
  const int price = keep->revivePrice;
  // A balance equal to the price is enough: 100 coins at a price of 100 leave 0.
  if (stats->CoinsCount() < price) {
    notEnoughCoin.SetActive(true);
    // Restarts the notice's time on a repeated press: with presses at 0 s and 1.5 s it hides at
    // 3.5 s, where the first timer would have hidden it at 2 s.
    CancelInvoke(kHidePopUp);
    Invoke(kHidePopUp, kNotEnoughCoinSeconds);
    return;
  }
  stats->SetCoinsCount(stats->CoinsCount() - price);
  UpdateBalanceText();
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
  ReviveStart();
}

// Only notes what the video is to pay for. The countdown keeps running, and the revive waits for
// ContinioueInGameCallBack.
void ReviveOffer::RewardedBtnClick() {
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
  GameManager::rewardMode = GameManager::RewardMode::Revive;
}

void ReviveOffer::ContinioueInGameCallBack() {
  if (!open()) {
    eng::Log::Warning("Game over: a revive video ended after the offer closed; nothing revived");
    return;
  }
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
  CustomAnalytics::logDesignEvent("Revived");
  ReviveStart();
}

void ReviveOffer::ReviveStart() {
  // Set first: from here open() is false, so a second press cannot charge again and the countdown
  // cannot end the offer.
  stage_ = Stage::Reviving;
  run_end::Reopen();  // the run goes on: its next end counts too
  notEnoughCoin.SetActive(false);
  PlayerScript* runner = PlayerScript::instance();
  if (runner)
    if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(kRun);
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (gpm)
    if (auto* mover = gpm->player.Get<eng::CharacterMover>()) mover->detectCollisions = false;
  MyGame::gameState = MyGame::GameState::Start;
  MyGame::gameState = MyGame::GameState::Playing;
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->isVantrelRunPower = false;
  if (runner) {
    runner->vantrelFBX.SetActive(false);
    runner->playerFBX.SetActive(true);
  }
  runner_recovery::ClearTheWay();
  // The screen stays up for another 0.4 s; BackToRun then starts the game and swaps the menus.
  Invoke(kPlayerSaveFunc, kReviveDelay);
}

void ReviveOffer::BackToRun() {
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (gpm) {
    gpm->runnerSparkle.SetActive(true);
    gpm->StartGame();
  }
  if (MenuManager* m = MenuManager::Instance()) {
    m->PopMenu();
    m->PurgeNavigationStack();
    m->PushMenu(ScreenState::HUDController);
  }
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(1);
    sound->Play_BGM(sound->bgm);
  }
  if (gpm) gpm->PlayerCollider();
  if (RunFeedback* fx = RunFeedback::Instance()) fx->Revive();
}

void ReviveOffer::HidePopUp() { notEnoughCoin.SetActive(false); }

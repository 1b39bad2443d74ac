#include "game/menus/GameOverPannel.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/AdsUtility.h"
#include "game/ads/CustomAnalytics.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunFeedback.h"
#include "game/flow/ScriptDontDestory.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"
#include "game/missions/MissionRules.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerRecovery.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"

namespace {
const eng::Name kPlayerSaveFunc("PlayerSaveFunc");
const eng::Name kHidePopUp("HidePopUp");
const eng::Name kGameOverPannelFunc("gameOverPannelFunc");
const eng::Name kAfterLoading("AfterLoadingCallbackEvents");
const eng::Name kGotoHome("GotoHome");
const eng::Name kRun("Run");

GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

AdsHandler* Ads() { return AdsHandler::Instance(); }

void SetText(const eng::Ref<eng::Text>& ref, int value) {
  if (eng::Text* t = ref.get()) t->SetNumber(value);
}

// Score bands and their events: the first band whose upper bound the score stays below.
struct DistanceBand {
  int below;
  const char* event;
};
constexpr DistanceBand kDistanceBands[] = {
    {300, "Above_Meter_300"},     {500, "Above_Meter_500"},     {1000, "Above_1000_Meter"},
    {1500, "Above_1500_Meter"},   {2000, "Above_2000_Meter"},   {2500, "Above_2500_Meter"},
    {3000, "Above_3000_Meter"},   {4000, "Above_4000_Meter"},   {5000, "Above_5000_Meter"},
    {8000, "Above_8000_Meter"},   {10000, "Above_10000_Meter"}, {15000, "Above_15000_Meter"},
    {20000, "Above_20000_Meter"}, {22000, "Above_22000_Meter"}, {24000, "Above_24000_Meter"},
    {26000, "Above_26000_Meter"}, {28000, "Above_28000_Meter"},
};
}  // namespace

const char* GameOverPannel::DistanceEvent(int score) {
  for (const DistanceBand& b : kDistanceBands)
    if (score < b.below) return b.event;
  return "Above_30000_Meter";
}

GameOverPannel::GameOverPannel() {
  RegisterOp("GameOverCallBack", [this] { GameOverCallBack(); });
  RegisterOp(kSaveCallBack, [this] { SaveCallBack(); });
  RegisterOp("RewardedBtnClick0", [this] { RewardedBtnClick(0); });
  RegisterOp("RewardedBtnClick1", [this] { RewardedBtnClick(1); });
  RegisterOp(kContinioueInGameCallBack, [this] { ContinioueInGameCallBack(); });
  RegisterOp(kRewardAfterVideoForSave, [this] { RewardAfterVideoForSave(); });
  RegisterOp("RewardedBtnClick2xCoin", [this] { RewardedBtnClick2xCoin(); });
  RegisterOp(kReStart, [this] { ReStart(); });
  RegisterOp(kOnNoButtonClicked, [this] { OnNoButtonClicked(); });
  RegisterOp("OnRewarded2xLoadingCallback", [this] { OnRewarded2xLoadingCallback(); });
  RegisterOp("HomeCallBack", [this] { HomeCallBack(); });
  RegisterOp("rateUsYesCallBack", [this] { rateUsYesCallBack(); });
  RegisterOp(kRateUsNoCallBack, [this] { rateUsNoCallBack(); });
  RegisterOp("disableAdsPopUp", [this] { disableAdsPopUp(); });
  RegisterOp("AdsFuncationality", [this] { AdsFuncationality(); });
  RegisterOp(kPlayerSaveFunc, [this] { PlayerSaveFunc(); });
  RegisterOp(kHidePopUp, [this] { HidePopUp(); });
  RegisterOp(kGameOverPannelFunc, [this] { gameOverPannelFunc(); });
  RegisterOp(kAfterLoading, [this] { AfterLoadingCallbackEvents(); });
  RegisterOp(kGotoHome, [this] { GotoHome(); });
}

void GameOverPannel::Begin() {
  if (AdsHandler* ads = Ads()) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  // The engine draws every canvas as a screen overlay already.
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  const int score = gui ? gui->score : 0;
  SetText(scoreText, score);
  if (gui) {
    // The double-reward offer taken before this run is paid by this game over, and only by it.
    if (GameManager::isRewarded2xEnabled) {
      GameManager::isRewarded2xEnabled = false;
      gui->coinsCollected *= 2;
    }
    // During the run the balance got one per coin; the multipliers and the offer are paid now, so
    // the results show what the run paid.
    if (stats && gui->coinsCollected > gui->coinsBanked) {
      stats->AddCoins(int64_t{gui->coinsCollected} - gui->coinsBanked);
      gui->coinsBanked = gui->coinsCollected;
    }
  }
  const int coins = gui ? gui->coinsCollected : 0;
  SetText(coinText, coins);
  for (auto& t : coinsNumber) SetText(t, coins);
  UpdateBalanceText();
  GameOverCallBack();
  GameManager* gm = GameManager::Instance();
  mission_rules::CheckRunEnd(world().prefs(), score, coins, gm ? gm->missionEightCounter : 0);
}

void GameOverPannel::UpdateBalanceText() {
  GameStats* stats = Stats();
  SetText(savemetotalCoinText, stats ? stats->CoinsCount() : 0);
}

void GameOverPannel::GameOverCallBack() {
  GamePlayGUI* gui = GamePlayGUI::Instance();
  const int score = gui ? gui->score : 0;
  CustomAnalytics::logDesignEvent(DistanceEvent(score));
  Coin2XBtn.SetActive(true);
  offerOpen_ = true;
  StartSequence(WaitTimer());
  ScriptDontDestory* keep = ScriptDontDestory::Instance();
  if (keep) {
    keep->rateUsCounter += 1;
    // Doubles at every game over of a run, up to the cap, so it never wraps.
    const int cap = std::max(1, Settings().revivePriceCap);
    keep->firstcoinsSave = keep->firstcoinsSave >= cap / 2 ? cap : keep->firstcoinsSave * 2;
    SetText(saveCoinText, keep->firstcoinsSave);
  }
  saveMeCheck = false;
  // The rate prompt never covers the revive offer: when it is due it waits for the countdown.
  saveMePanel.SetActive(true);
  gameOverPanel.SetActive(false);
  rateUsPop.SetActive(false);
  if (gui) gui->oneTimeShowHighScoreText = false;
  GameStats* stats = Stats();
  if (stats && score > stats->HighScore()) stats->SetHighScore(score);
}

eng::Sequence GameOverPannel::WaitTimer() {
  if (eng::Text* t = timerText.get()) t->object().SetActive(true);
  for (int d = kCountdownFrom; d >= 1; --d) {
    SetText(timerText, d);
    co_await eng::WaitSeconds(1);
  }
  if (saveMeCheck || reviving_) co_return;
  offerOpen_ = false;
  AdsFuncationality();
  if (eng::Text* t = timerText.get()) t->object().SetActive(false);
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  const int score = gui ? gui->score : 0;
  if (!stats || score < stats->HighScore()) {
    ShowResults();
    ScriptDontDestory* keep = ScriptDontDestory::Instance();
    if (keep && keep->rateUsCounter >= kRateEvery) AskRating();
    co_return;
  }
  // A new best (or a tie): the high-score screen, its clip over the dipped music.
  saveMePanel.SetActive(false);
  if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::HighScorePanel);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(kHighScoreMusicVolume);
    sound->Play_OneShot(sound->_highScoreSound);
  }
  Invoke(kGameOverPannelFunc, kHighScoreSeconds);
}

void GameOverPannel::ShowResults() {
  saveMePanel.SetActive(false);
  gameOverPanel.SetActive(true);
}

bool GameOverPannel::MayAskRating() const { return world().prefs().GetInt(kRatedKey, 0) == 0; }

bool GameOverPannel::AskRating() {
  if (ScriptDontDestory* keep = ScriptDontDestory::Instance()) keep->rateUsCounter = 0;
  if (!MayAskRating()) return false;
  world().SetTimeScale(0);
  rateUsPop.SetActive(true);
  rateAnswered_ = false;
  return true;
}

void GameOverPannel::gameOverPannelFunc() {
  if (MenuManager* m = MenuManager::Instance())
    if (GameManager* gm = GameManager::Instance(); gm && gm->currentState == ScreenState::HighScorePanel) m->PopMenu();
  // The high-score screen restores the camera itself when it closes; this covers a screen that is
  // already gone.
  if (GamePlayManager* gpm = GamePlayManager::Instance())
    if (auto* cam = gpm->mainCamera.Get<eng::Camera>()) cam->cullingMask = eng::kAllLayers;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(1);
  ShowResults();
  // After a new best the prompt is asked (until the player has said yes once).
  AskRating();
}

void GameOverPannel::rateUsYesCallBack() {
  if (rateAnswered_ || !rateUsPop.activeSelf()) return;
  world().SetTimeScale(1);
  world().prefs().SetInt(kRatedKey, 1);
  AdsUtility::openRateApp();
  rateUsNoCallBack();
}

void GameOverPannel::rateUsNoCallBack() {
  if (rateAnswered_ || !rateUsPop.activeSelf()) return;
  rateAnswered_ = true;
  world().SetTimeScale(1);
  rateUsPop.SetActive(false);
  // The prompt only follows the countdown, so the results are what lies below it.
  ShowResults();
}

// ---- revive

void GameOverPannel::SaveCallBack() {
  // One charge per revive: a press while one is under way, or after the offer closed, does nothing.
  if (!reviveOfferOpen() || saveMeCheck) return;
  GameStats* stats = Stats();
  ScriptDontDestory* keep = ScriptDontDestory::Instance();
  if (!stats || !keep) return;
  const int price = keep->firstcoinsSave;
  if (stats->CoinsCount() < price) {
    notEnoughCoin.SetActive(true);
    CancelInvoke(kHidePopUp);
    Invoke(kHidePopUp, kNotEnoughCoinSeconds);
    return;
  }
  stats->SetCoinsCount(stats->CoinsCount() - price);
  UpdateBalanceText();
  if (AdsHandler* ads = Ads()) ads->HideBannerAds();
  saveMeCheck = true;
  ReviveStart();
}

void GameOverPannel::ContinioueInGameCallBack() {
  if (!reviveOfferOpen()) {
    eng::Log::Warning("Game over: a revive video ended after the offer closed; nothing revived");
    return;
  }
  if (AdsHandler* ads = Ads()) ads->HideBannerAds();
  CustomAnalytics::logDesignEvent("Revived");
  ReviveStart();
}

void GameOverPannel::ReviveStart() {
  reviving_ = true;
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
  Invoke(kPlayerSaveFunc, kReviveDelay);
}

void GameOverPannel::PlayerSaveFunc() {
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (gpm) {
    gpm->playerSaveParticle.SetActive(true);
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

void GameOverPannel::HidePopUp() { notEnoughCoin.SetActive(false); }

void GameOverPannel::RewardedBtnClick(int rewardNo) {
  if (AdsHandler* ads = Ads()) ads->HideBannerAds();
  if (rewardNo == 0) GameManager::CURRMODE = GameManager::CONTINIOUS;
  if (rewardNo == 1) GameManager::CURRMODE = GameManager::COINS2X;
}

void GameOverPannel::RewardedBtnClick2xCoin() { saveMeCheck = false; }

void GameOverPannel::RewardAfterVideoForSave() {
  // Once per screen, and only while its control is offered.
  if (!oneTime || leaving_ || !Coin2XBtn.activeInHierarchy()) return;
  Coin2XBtn.SetActive(false);
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  if (!gui) return;
  const int before = gui->coinsCollected;
  gui->coinsCollected = 2 * before;
  // The balance already holds the run's coins: the video pays the increase it shows.
  if (stats) stats->AddCoins(int64_t{gui->coinsCollected} - gui->coinsBanked);
  gui->coinsBanked = gui->coinsCollected;
  SetText(coinText, gui->coinsCollected);
  for (auto& t : coinsNumber) SetText(t, gui->coinsCollected);
  UpdateBalanceText();
  oneTime = false;
}

void GameOverPannel::disableAdsPopUp() { videoAdsPopUp.SetActive(false); }

void GameOverPannel::AdsFuncationality() {
  if (AdsHandler* ads = Ads()) {
    ads->ShowInterstitialAds();
    ads->ShowBannerBottomCenter();
  }
}

// ---- play again and home

void GameOverPannel::ReStart() {
  if (leaving_ || reviving_) return;
  Loading.SetActive(true);
  popup2xLoading.SetActive(true);  // the offer goes up with the overlay
}

void GameOverPannel::OnNoButtonClicked() {
  // Also called after any double-reward video: only this screen's own offer leads on here.
  if (leaving_ || reviving_ || !Loading.activeSelf()) return;
  leaving_ = true;
  world().SetTimeScale(1);
  popup2xLoading.SetActive(false);
  ScriptDontDestory* keep = ScriptDontDestory::Instance();
  if (keep) keep->count += 1;
  CustomAnalytics::logDesignEvent("Restart_" + std::to_string(keep ? keep->count : 1));
  if (AdsHandler* ads = Ads()) {
    if (!GameManager::isRewarded2xEnabled) ads->ShowInterstitialAds();
    ads->ShowBannerBottomLeft();
  }
  Invoke(kAfterLoading, kPlayAgainSeconds);
}

void GameOverPannel::OnRewarded2xLoadingCallback() {
  if (leaving_ || reviving_) return;
  GameManager::CURRMODE = GameManager::DOUBEREWARD;
  RewardedVideo::ShowVideoOrNotice();
}

void GameOverPannel::AfterLoadingCallbackEvents() {
  Loading.SetActive(false);
  world().SetTimeScale(1);
  if (ScriptDontDestory* keep = ScriptDontDestory::Instance()) keep->checkFromGameOver = true;
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  if (gui && stats && gui->score > stats->HighScore()) stats->SetHighScore(gui->score);
  world().ReloadScene();
  MyGame::gameState = MyGame::GameState::Playing;
}

void GameOverPannel::HomeCallBack() {
  if (leaving_ || reviving_) return;
  leaving_ = true;
  world().SetTimeScale(1);
  popup2xLoading.SetActive(false);
  Loading.SetActive(true);
  if (AdsHandler* ads = Ads()) {
    ads->HideBannerAds();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
    ads->ShowInterstitialAds();
  }
  Invoke(kGotoHome, kHomeSeconds);
}

void GameOverPannel::GotoHome() {
  world().SetTimeScale(1);
  if (AdsHandler* ads = Ads()) ads->ShowInterstitialAds();
  world().ReloadScene();
}

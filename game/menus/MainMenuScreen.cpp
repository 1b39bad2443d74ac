/*
 * Runs the main menu: Begin sets up banners, sound, camera, fog and labels, and the constructor
 * gives the menu's actions names to be called by. Starting a run goes in stages. PlayButtonClicked
 * raises the loading overlay and the double-reward offer, OnNoButtonClicked takes the offer down
 * and starts a sequence that waits out a full-screen ad, and GameStartAfterAnim then starts the
 * track and pushes the HUD. The other actions push a screen, toggle a popup or change a stored
 * choice. Player data comes through GameManager's gameStats, while isOn, _soundOn and starting_
 * hold the menu's own state between calls.
 */
#include "game/menus/MainMenuScreen.h"

#include "game/ads/AdsUtility.h"
#include "game/ads/PrivacyChoice.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/flow/DailyRun.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/menus/PingPongTween.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/MissionRules.h"
#include "game/options/RunBest.h"
#include "game/player/SteerWords.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"
#include "game/store/RunnerLook.h"
#include "game/store/StorePrices.h"
#include "game/track/PlatformManager.h"

eng::InstanceCache<MainMenuScreen> MainMenuScreen::instance_;

namespace {

// Null when there is no GameManager or it holds no stats, so callers test the result before use.
GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

void SetNumber(const eng::Ref<eng::Text>& label, int value) {
  if (eng::Text* t = label.get()) t->SetNumber(value);
}

void StartPulse(eng::ObjRef& button) {
  if (PingPongTween* pulse = button.Get<PingPongTween>()) pulse->Start();
}

}  // namespace

MainMenuScreen::MainMenuScreen() {
  RegisterOp(kPlayButtonClicked, [this] { PlayButtonClicked(); });
  RegisterOp(kOnNoButtonClicked, [this] { OnNoButtonClicked(); });
  RegisterOp(kOnRewardedVideo2xClicked, [this] { OnRewardedVideo2xClicked(); });
  RegisterOp("GameStartAfterAnim", [this] { GameStartAfterAnim(); });
  RegisterOp(kStoreCallBack, [this] { StoreCallBack(); });
  RegisterOp(kCharacterSelectCallBack, [this] { CharacterSelectCallBack(); });
  RegisterOp(kMissionPanelClick, [this] { MissionPanelClick(); });
  RegisterOp(kDailyChallengeBtnCallBack, [this] { DailyChallengeBtnCallBack(); });
  RegisterOp(kDoubleTapPowerCallBack, [this] { DoubleTapPowerCallBack(); });
  RegisterOp(kDoubleTapStoreBtnCallBack, [this] { DoubleTapStoreBtnCallBack(); });
  RegisterOp(menu_ops::kSound, [this] { Sound(); });
  RegisterOp(kSettingsBtnCallBack, [this] { SettingsBtnCallBack(); });
  RegisterOp(kBestRunsCallBack, [this] { BestRunsCallBack(); });
  RegisterOp(kMenuBtnCallBack, [this] { MenuBtnCallBack(); });
  RegisterOp(kRewardedBtnClick, [this] { RewardedBtnClick(); });
  RegisterOp(kRewardAfterVideo, [this] { RewardAfterVideo(); });
  RegisterOp(kLikeBtnCallBack, [this] { LikeBtnCallBack(); });
  RegisterOp(kMoreGamesBtnCallBack, [this] { MoreGamesBtnCallBack(); });
  RegisterOp(kOnWithdrawButtonClicked, [this] { OnWithdrawButtonClicked(); });
  RegisterOp(kOnSettingsYesClicked, [this] { OnSettingsYesClicked(); });
  RegisterOp(kOnSettingsNoClicked, [this] { OnSettingsNoClicked(); });
  RegisterOp(menu_ops::kDisableAdsPopUp, [this] { disableAdsPopUp(); });
  RegisterOp(kSlideInDone, [this] { SlideInDone(); });
}

MainMenuScreen* MainMenuScreen::Instance() { return instance_.Find(); }

// Hiding comes first: done after the two shows, it would take the menu's own banners down as well.
void MainMenuScreen::ResetBanners() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
    ads->ShowBannerBottomCenter();
  }
}

void MainMenuScreen::Init() { instance_ = this; }

void MainMenuScreen::Begin() {
  ResetBanners();
  CustomAnalytics::logDesignEvent("MainMenu");
  GameStats* stats = Stats();
  if (stats && stats->FirstTimeDoubleTapPower() == 0) {
    // A new player starts with four Vantrel charges.
    stats->SetVantrelPurchase(4);
    // Marks the gift as given. While this reads 0, each start of the menu would set the charges
    // back to 4, whatever the player had bought or spent.
    stats->SetFirstTimeDoubleTapPower(1);
  }
  // Every scene load applies the stored sound choice (SoundManager); the toggle shows it.
  _soundOn = !(stats && stats->IsSoundOn() == "False");
  // _soundOn is false only for the exact stored text "False"; with no stats or any other text the
  // sound is on.
  if (eng::Image* img = _SoundImage.get()) img->picture = _soundOn ? _SoundOnSprite : _SoundOffSprite;
  // The menu sees far and without fog. HudController::Begin brings the far plane down to 200 for
  // the run, and its FogTrueFunc turns the fog on 3 s later.
  if (GamePlayManager* gp = GamePlayManager::Instance())
    if (eng::Camera* cam = gp->mainCamera.Get<eng::Camera>()) cam->farClip = 10000;
  if (eng::RenderSettings* fog = eng::RenderSettings::Find(world())) fog->fog = false;
  ApplyCharacter();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->MuteAll(!_soundOn);
    sound->StopOtherLoop();
    sound->Play_BGM(sound->bgm);
    sound->SetMusicVolume(0.4f);
  }
  // Has to follow the first-time gift above, so that a new player's charge label already reads 4.
  RefreshLabels();
  if (mission_rules::AnyWaiting(world().prefs())) PulseMissions();
  menu_marks::RefreshDailyWordPulse();
  // Taken down last, so that the set-up above is finished before the overlay uncovers the menu.
  Loading.SetActive(false);
}

void MainMenuScreen::ApplyCharacter() {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = Stats();
  if (gm && stats) runner_look::Apply(*gm, runner_look::Chosen(*stats));
}

// Without stats the labels keep the text they have. Coins and charges are read afresh here, so a
// change made elsewhere shows only after another call.
void MainMenuScreen::RefreshLabels() {
  GameStats* stats = Stats();
  if (!stats) return;
  SetNumber(lifeTimecoins[0], stats->CoinsCount());
  // Relaxed runs keep a best of their own, shown while the player runs relaxed.
  SetNumber(lifeTimecoins[1], run_best::Best(*stats));
  SetNumber(highScoretext, run_best::Best(*stats));
  if (eng::Text* caption = bestCaption.get()) caption->SetText(run_best::Relaxed() ? "RELAXED" : "BEST");
  SetNumber(vantrelPurchaseNo, stats->VantrelPurchase());
  if (eng::Text* hint = steerHint.get()) hint->SetText(steer_words::MenuHint());
}

void MainMenuScreen::PulseMissions() {
  StartPulse(missionBtn);
  missionCompleteSplash.SetActive(true);
}

// Starts no run itself: the run waits for an answer to the offer and begins through
// OnNoButtonClicked.
void MainMenuScreen::PlayButtonClicked() {
  DailyRun::Choose(world(), false);  // PLAY is the endless run; the daily run chooses itself after
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->HideBannerAds();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  Loading.SetActive(true);
  popup2xLoading.SetActive(true);  // the layout shows the offer with the overlay
}

void MainMenuScreen::OnNoButtonClicked() {
  popup2xLoading.SetActive(false);
  AdsHandler* ads = AdsHandler::Instance();
  // While isRewarded2xEnabled is set the interstitial is skipped, the same rule as the HUD's
  // play-again offer; the banners below are shown either way.
  if (ads && !GameManager::isRewarded2xEnabled) ads->ShowInterstitialAds();
  if (ads) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  GameManager* gm = GameManager::Instance();
  // One start per showing: a second "no" (or a video ending after one) must not start two runs.
  if (!gm || gm->currentState != ScreenState::MainMenu || starting_) return;
  // Set before the sequence starts, because the run itself begins at least a frame later. Until
  // then the screen state can still read MainMenu, and this flag is what turns a second call away.
  starting_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->_buttonClickSound);
  StartSequence(StartAfterTheAd());
}

eng::Sequence MainMenuScreen::StartAfterTheAd() {
  // Waits a frame before asking for the first time, which gives an ad just requested time to count
  // as busy. With no ad up, the run starts after that one frame.
  do co_await eng::NextFrame();
  while (AdsManager::FullScreenAdBusy());
  GameStartAfterAnim();
}

// The mode is set before the video is shown, so it is already in place when the video ends.
// RewardedBtnClick uses the same static field for free coins.
void MainMenuScreen::OnRewardedVideo2xClicked() {
  GameManager::rewardMode = GameManager::RewardMode::DoubleNextRun;
  RewardedVideo::ShowVideoOrNotice();
}

void MainMenuScreen::GameStartAfterAnim() {
  mainitmes.SetActive(false);
  Loading.SetActive(false);
  if (PlatformManager* track = PlatformManager::instance()) track->gameStartFunction();
  if (GamePlayManager* gp = GamePlayManager::Instance()) gp->player.SetActive(true);
  // Pushed last: the HUD's Begin puts the game into Playing and starts the spawn timers, so the
  // track and the runner should be up by then.
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(ScreenState::HUDController);
}

// ---- screens

namespace {
void Push(ScreenState s) {
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(s);
}
}  // namespace

void MainMenuScreen::StoreCallBack() {
  CustomAnalytics::logDesignEvent("Store");
  ResetBanners();
  Push(ScreenState::STORE);
}

void MainMenuScreen::CharacterSelectCallBack() {
  ResetBanners();
  Push(ScreenState::CharacterSelection);
}

void MainMenuScreen::MissionPanelClick() {
  ResetBanners();
  Push(ScreenState::Missions);
}

void MainMenuScreen::DailyChallengeBtnCallBack() {
  ResetBanners();
  Push(ScreenState::DailyWord);
}

// Unlike the other buttons that push a screen, this one leaves the banners as they are.
void MainMenuScreen::SettingsBtnCallBack() { Push(ScreenState::Settings); }

void MainMenuScreen::BestRunsCallBack() {
  ResetBanners();
  Push(ScreenState::BestRuns);
}

void MainMenuScreen::DoubleTapPowerCallBack() {
  ResetBanners();
  GameStats* stats = Stats();
  // The test includes equality: if a charge cost 500, a player with 500 coins would get the buy
  // button and one with 499 the store button. Missing stats count as unable to buy. It is worked
  // out on each press, so the buttons follow the current balance.
  const bool canBuy = stats && stats->CoinsCount() >= store_prices::VantrelCharge();
  doubleTapBuyerBtn.SetActive(canBuy);
  doubleTapStoreBtn.SetActive(!canBuy);
  if (eng::Text* how = vantrelOfferText.get()) how->SetText(steer_words::VantrelOffer());
  doubleTapOffer.SetActive(true);
}

void MainMenuScreen::DoubleTapStoreBtnCallBack() { doubleTapOffer.SetActive(false); }

// ---- sound

void MainMenuScreen::Sound() {
  GameStats* stats = Stats();
  _soundOn = !_soundOn;
  if (eng::Image* img = _SoundImage.get()) img->picture = _soundOn ? _SoundOnSprite : _SoundOffSprite;
  if (SoundManager* sound = SoundManager::Instance()) sound->MuteAll(!_soundOn);
  // Must be spelt as Begin compares it, where only "False" mutes. With no stats the toggle still
  // works but is not stored, and the next Begin turns the sound on.
  if (stats) stats->SetIsSoundOn(_soundOn ? "True" : "False");
}

// ---- the slide-out menu

void MainMenuScreen::MenuBtnCallBack() {
  isOn = !isOn;
  for (const eng::Ref<eng::Tween>& ref : btns) {
    eng::Tween* tween = ref.get();
    if (!tween) continue;
    if (isOn) {
      // Activated before playing, since SlideInDone switches tucked-in buttons off. Closing leaves
      // them active so that the slide back can be seen; SlideInDone hides them afterwards.
      tween->object().SetActive(true);
      tween->PlayForward();
    } else {
      tween->PlayReverse();
    }
  }
}

// The isOn test makes the toggle below able only to close. The result tells the caller whether
// there was a menu to close, so it can do something else on false.
bool MainMenuScreen::CloseSlideOut() {
  if (!isOn) return false;
  MenuBtnCallBack();
  return true;
}

void MainMenuScreen::SlideInDone() {
  // Tucked-in buttons hide, so none can be pressed through the menu button.
  if (isOn) return;
  // Each button is judged by its own progress: one at 0.3 is still sliding and stays active, and
  // is hidden only by a call that finds it at 0.
  for (const eng::Ref<eng::Tween>& ref : btns)
    if (eng::Tween* tween = ref.get(); tween && tween->progress() <= 0) tween->object().SetActive(false);
}

// ---- free coins, links

void MainMenuScreen::RewardedBtnClick() {
  ResetBanners();
  if (!AdsManager::HasReadyAd(eGameStates::INCENTIVE)) {
    videoAdsPopUp.SetActive(true);  // no video to watch: say so instead of doing nothing
    return;
  }
  // Set only once an ad is known to be ready, so a press with no video leaves the earlier mode
  // alone, and before the ad is shown, so the mode is there when it ends.
  GameManager::rewardMode = GameManager::RewardMode::FreeCoins;
  AdsManager::ShowGameStateAd(eGameStates::INCENTIVE);
}

// Pays the coins first and then shows them, so the label reads the new total. Without stats
// nothing is paid and no reward flies.
void MainMenuScreen::RewardAfterVideo() {
  GameStats* stats = Stats();
  if (!stats) return;
  stats->AddCoins(store_prices::FreeCoins());
  SetNumber(lifeTimecoins[0], stats->CoinsCount());
  menu_marks::FlyReward(freeCoinsBtn.get(), false, store_prices::FreeCoins());
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
}

void MainMenuScreen::LikeBtnCallBack() {
  // The two settings are joined with nothing between them, so storePageUrl has to end exactly
  // where the identifier begins, with any slash or query sign included.
  const std::string url = Settings().storePageUrl + Settings().appIdentifier;
  if (eng::LinkOpener* links = world().services().links)
    links->Open(url);
  else
    eng::Log::Warning("no link opener: " + url + " not opened");
}

void MainMenuScreen::MoreGamesBtnCallBack() { moreGamesPopup.SetActive(true); }

// Opening the question changes nothing; the choice is stored by one of the two answers below.
void MainMenuScreen::OnWithdrawButtonClicked() { SettingsPopup.SetActive(true); }

void MainMenuScreen::OnSettingsYesClicked() {
  PrivacyChoice::Set(PrivacyChoice::Answer::Accepted);
  AdsUtility::log("Consent Accepted.");
  SettingsPopup.SetActive(false);
}

// kLeaveControls lists this operation, so leaving the question with a back key or a gamepad's B is
// recorded as a refusal, not left unanswered.
void MainMenuScreen::OnSettingsNoClicked() {
  PrivacyChoice::Set(PrivacyChoice::Answer::Declined);
  AdsUtility::log("Consent Declined.");
  SettingsPopup.SetActive(false);
}

void MainMenuScreen::disableAdsPopUp() { videoAdsPopUp.SetActive(false); }

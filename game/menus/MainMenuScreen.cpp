#include "game/menus/MainMenuScreen.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuManager.h"
#include "game/save/GameStats.h"
#include "game/track/PlatformManager.h"

eng::Ref<MainMenuScreen> MainMenuScreen::instance_;

MainMenuScreen::MainMenuScreen() {
  RegisterOp("PlayButtonClicked", [this] { PlayButtonClicked(); });
  RegisterOp("OnNoButtonClicked", [this] { OnNoButtonClicked(); });
  RegisterOp("OnRewardedVideo2xClicked", [this] { OnRewardedVideo2xClicked(); });
  RegisterOp("GameStartAfterAnim", [this] { GameStartAfterAnim(); });
}

MainMenuScreen* MainMenuScreen::Instance() { return eng::FindCached(instance_); }

void MainMenuScreen::Begin() {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = gm ? gm->gameStats.get() : nullptr;
  if (stats && stats->FirstTimeDoubleTapPower() == 0) {
    // A new player starts with four Vantrel charges.
    stats->SetVantrelPurchase(4);
    stats->SetFirstTimeDoubleTapPower(1);
  }
  if (GamePlayManager* gp = GamePlayManager::Instance())
    if (eng::Camera* cam = gp->mainCamera.Get<eng::Camera>()) cam->farClip = 10000;
  if (eng::RenderSettings* fog = eng::RenderSettings::Find(world())) fog->fog = false;
  if (SoundManager* sound = SoundManager::Instance()) {
    if (stats && stats->IsSoundOn() == "False") sound->MuteAll(true);
    sound->StopOtherLoop();
    sound->Play_BGM(sound->bgm);
    sound->SetMusicVolume(0.4f);
  }
  if (stats) {
    if (eng::Text* t = highScoreText.get()) t->SetText("Best " + std::to_string(stats->HighScore()));
    if (eng::Text* t = coinsText.get()) t->SetNumber(stats->CoinsCount());
  }
  Loading.SetActive(false);
}

void MainMenuScreen::PlayButtonClicked() {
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
  if (ads && !GameManager::isRewarded2xEnabled) ads->ShowInterstitialAds();
  if (ads) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  GameManager* gm = GameManager::Instance();
  // One start per showing: a second "no" (or a video ending after one) must not start two runs.
  if (!gm || gm->currentState != ScreenState::MainMenu || starting_) return;
  starting_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->_buttonClickSound);
  Invoke("GameStartAfterAnim", 4);
}

void MainMenuScreen::OnRewardedVideo2xClicked() {
  GameManager::CURRMODE = GameManager::DOUBEREWARD;
  if (AdsHandler* ads = AdsHandler::Instance()) ads->ShowRewardedAds();
}

void MainMenuScreen::GameStartAfterAnim() {
  mainitmes.SetActive(false);
  Loading.SetActive(false);
  if (PlatformManager* track = PlatformManager::instance()) track->gameStartFunction();
  if (GamePlayManager* gp = GamePlayManager::Instance()) gp->player.SetActive(true);
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(ScreenState::HUDController);
}

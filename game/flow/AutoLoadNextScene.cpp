/*
 * Holds the player on a consent popup until an answer is stored, then runs a per-frame sequence
 * that moves the progress bar and leaves for the play scene. Begin starts that sequence directly
 * when consent is already stored; otherwise OnOkButtonClicked stores it and starts the sequence.
 * The popup handlers are registered as named operations, so controls reach them by string. Loading
 * and Advance share the slider, whose value alone decides when the play scene is loaded.
 */
#include "game/flow/AutoLoadNextScene.h"

#include <cmath>
#include <string>

#include "engine/services/LinkOpener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/ConsentKeys.h"
#include "game/ads/CustomAnalytics.h"
#include "game/ads/RemoteValues.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"

AutoLoadNextScene::AutoLoadNextScene() {
  RegisterOp(kOnPrivacyButtonClicked, [this] { OnPrivacyButtonClicked(); });
  RegisterOp(kAcceptedButtonClicked, [this] { AcceptedButtonClicked(); });
  RegisterOp(kOnOkButtonClicked, [this] { OnOkButtonClicked(); });
  RegisterOp("ShowBannerAds", [this] { ShowBannerAds(); });
}

void AutoLoadNextScene::Begin() {
  if (world().prefs().GetInt(consent_keys::kGdprEnable, 0) != 0) {
    GDPR_PopUp.SetActive(false);
    StartSequence(Loading());
  } else {
    GDPR_PopUp.SetActive(true);
  }
}

void AutoLoadNextScene::Disabled() {
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
}

void AutoLoadNextScene::OnPrivacyButtonClicked() {
  const std::string& url = Settings().privacyPolicyUrl;
  if (eng::LinkOpener* links = world().services().links)
    links->Open(url);
  else
    eng::Log::Warning("no link opener: privacy policy " + url + " not opened");
}

void AutoLoadNextScene::AcceptedButtonClicked() {
  AcceptButton.SetActive(false);
  AfterAccept.SetActive(true);
  OkButton.SetActive(false);
  AfterOk.SetActive(true);
}

void AutoLoadNextScene::OnOkButtonClicked() {
  if (loading_) return;  // a second tap must not start a second loading sequence
  GDPR_PopUp.SetActive(false);
  // Stored before loading starts, so a later Begin finds a non-zero value and skips the popup.
  world().prefs().SetInt(consent_keys::kGdprEnable, 1);
  if (RemoteValues* remote = RemoteValues::Instance()) remote->Initialize();
  StartSequence(Loading());
}

void AutoLoadNextScene::ShowBannerAds() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
}

void AutoLoadNextScene::Advance() {
  eng::Slider* bar = loaderSlider.get();
  // Scaled by frame time, so the pace does not depend on the frame rate: at speed 10, a 0.02 s
  // frame adds 0.2.
  bar->SetValue(bar->value() + speedToLoad * static_cast<float>(world().time().delta));
  // Rounded up: a bar at 49.2 reads "50 %".
  if (eng::Text* label = ProgressText.get())
    label->SetText(std::to_string(static_cast<int>(std::ceil(bar->value()))) + " %");
}

eng::Sequence AutoLoadNextScene::Loading() {
  loading_ = true;
  if (!loaderSlider) {
    eng::Log::Error("loading scene has no progress bar; the play scene is not loaded");
    co_return;
  }
  if (loaderSlider->value() <= 100) {
    Advance();
    co_await eng::NextFrame();
  }
  for (;;) {
    float value = loaderSlider->value();
    if (!isBannerShowed && value > 50) {
      isBannerShowed = true;
      ShowBannerAds();
    }
    // Only a value of exactly 100 loads the play scene, so the bar has to stop at its maximum; the
    // check below ends the sequence without loading for anything higher.
    if (value == 100) {
      CustomAnalytics::logDesignEvent("Loading");
      eng::Log::Info("Loading Game Play Scene");
      if (AdsHandler* ads = AdsHandler::Instance()) ads->ShowInterstitialAds();
      world().LoadSceneAsync(kGamePlayScene);
      co_return;
    }
    if (value > 100) co_return;
    Advance();
    co_await eng::NextFrame();
  }
}

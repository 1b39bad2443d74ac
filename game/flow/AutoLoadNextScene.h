#pragma once
#include "engine/Engine.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

// The loading scene: makes sure the player has answered the consent popup, fills the progress bar
// for about ten seconds (showing banners half way), then shows an interstitial and loads the play
// scene.
class AutoLoadNextScene : public eng::Component {
 public:
  static constexpr const char* kOnPrivacyButtonClicked =
      "OnPrivacyButtonClicked";  // operation, spelt as its controls call it
  // Operations of the consent popup, bound by the loading scene and pressed by the autopilot.
  static constexpr const char* kAcceptedButtonClicked = "AcceptedButtonClicked";
  static constexpr const char* kOnOkButtonClicked = "OnOkButtonClicked";

  AutoLoadNextScene();

  eng::Ref<eng::Slider> loaderSlider;  // the progress bar, range 0 to 100; set with the scene
  eng::Ref<eng::Text> ProgressText;    // the progress label
  float speedToLoad = 10;              // progress units per second
  eng::ObjRef GDPR_PopUp;              // the consent popup
  eng::ObjRef AcceptButton;            // first stage: accept
  eng::ObjRef AfterAccept;             // second stage: shown once accepted
  eng::ObjRef OkButton;                // first stage: the OK that is not yet usable
  eng::ObjRef AfterOk;                 // second stage: the OK that completes consent
  bool isBannerShowed = false;         // the half-way banners have been shown

  void OnPrivacyButtonClicked();
  void AcceptedButtonClicked();
  void OnOkButtonClicked();
  void ShowBannerAds();

  void Begin() override;
  void Disabled() override;

 private:
  eng::Sequence Loading();
  void Advance();
  bool loading_ = false;
};

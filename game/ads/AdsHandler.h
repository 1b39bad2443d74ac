#pragma once
#include "engine/Engine.h"

// The one object screens talk to for ads: banner slots, interstitials and rewarded videos. Until the
// ad network is connected every request is logged and skipped.
class AdsHandler : public eng::Component {
 public:
  AdsHandler();
  // The handler whose Init ran last.
  static AdsHandler* Instance();

  void ShowBannerTopLeft();
  void HideBannerTopLeft();
  void ShowBannerTopRight();
  void HideBannerTopRight();
  void ShowBannerBottomCenter();
  void HideBannerBottomCenter();
  void ShowBannerBottomLeft();
  void HideBannerBottomLeft();
  void HideBannerAds();
  void ShowInterstitialAds();
  void ShowRewardedAds();

  void Init() override;

 private:
  static void Skipped(const char* what);
  static eng::Ref<AdsHandler> instance_;
};

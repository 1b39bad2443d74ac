#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/services/AdNetwork.h"

// The one object screens talk to for ads: four fixed banner slots, each a banner of the platform's
// ad network with its own unit, size and position, and the interstitial and rewarded-video
// requests, which go to the ad manager. Every show makes a fresh banner and asks for a new ad.
class AdsHandler : public eng::Component {
 public:
  static constexpr const char* kHideBannerAds = "HideBannerAds";  // operation, spelt as its controls call it
  AdsHandler();
  // The handler whose Init ran last.
  static AdsHandler* Instance();

  // ---- configured with the component
  std::string appId;      // carried only
  std::string bannerId1;  // top-left slot
  std::string bannerId2;  // big bottom-left slot
  std::string bannerId3;  // top-right and bottom-centre slots (shared)

  void ShowBannerTopLeft();
  void HideBannerTopLeft();
  void ShowBannerTopRight();
  void HideBannerTopRight();
  void ShowBannerBottomCenter();
  void HideBannerBottomCenter();
  // Shows the big banner only where it fits (see BigBannerFits); elsewhere hides it.
  void ShowBannerBottomLeft();
  void HideBannerBottomLeft();
  void HideBannerAds();
  void ShowInterstitialAds();
  void ShowRewardedAds();

  void RequestTopLeftBannerAd();
  void RequestTopRightBannerAd();
  void RequestBottomCenterBannerAd();
  void RequestBottomLeftBannerAd();

  // The slots' banners; 0 while a slot is empty.
  // The big banner (300 x 250 screen px, at the top) is shown only on screens at least this tall:
  // on a shorter phone no layout keeps its slot clear of a screen's title, score and controls.
  static constexpr int kBigBannerMinScreenHeight = 760;  // screen px
  static bool BigBannerFits(int screenHeight) { return screenHeight >= kBigBannerMinScreenHeight; }

  eng::AdHandle adBannerTopLeft() const { return topLeft_; }
  eng::AdHandle adBannerTopRight() const { return topRight_; }
  eng::AdHandle adBannerBottomCenter() const { return bottomCenter_; }
  eng::AdHandle adBannerBigBottomLeft() const { return bigBottomLeft_; }

  void Init() override;
  void Begin() override;
  void Tick() override;
  void Destroyed() override;

 private:
  eng::AdNetwork* Network() const;
  // False, with a log line naming `op`, where the platform has no ad network.
  bool NetworkFor(const char* op) const;
  void DestroyBanner(eng::AdHandle& slot);
  void Request(eng::AdHandle& slot, const std::string& unit, eng::AdSize size, eng::AdPosition position);
  void Show(eng::AdHandle slot);
  void Hide(eng::AdHandle slot);
  // The two slots sharing bannerId3 show only while the remote "ShowBanner" is 1.
  static bool SharedSlotsAllowed();

  eng::AdHandle topLeft_ = 0;
  eng::AdHandle topRight_ = 0;
  eng::AdHandle bottomCenter_ = 0;
  eng::AdHandle bigBottomLeft_ = 0;
  bool bigWanted_ = false;  // a screen asked for the big banner and has not hidden it
  bool bigFits_ = true;     // the screen was tall enough for it when last looked at
  static eng::InstanceCache<AdsHandler> instance_;
};

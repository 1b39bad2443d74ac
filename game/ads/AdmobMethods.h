#pragma once
#include <string>

#include "engine/services/AdNetwork.h"
#include "game/ads/BaseAdNetwork.h"

// The adapter of the one ad network the game uses: a banner, an interstitial or the shared
// rewarded video, by `configuration.adType`, through the platform's AdNetwork.
class AdmobMethods : public BaseAdNetwork {
 public:
  static constexpr const char* AD_TAG = "AdMob >> ";
  static constexpr eAdsNetwork adNetwork = eAdsNetwork::ADMOB;

  // ---- configured ad unit ids, per platform; `androidID` is the one used
  std::string appID;
  std::string androidID;
  std::string iOSID;
  std::string WP8ID;
  std::string id;  // the unit in use, copied from androidID at each (re)creation

  void InitNetwork() override;
  void ShowAd() override;
  void HideAd() override;
  eAdsNetwork GetAdNetworkInfo() override { return adNetwork; }
  void Destroyed() override;

  // Handles of the network's ads; 0 until created.
  eng::AdHandle bannerView() const { return bannerView_; }
  eng::AdHandle interstitial() const { return interstitial_; }
  eng::AdHandle rewardBasedVideo() const { return rewardBasedVideo_; }

  // The reward: the ad manager's onRewardedVideoCompleted.
  void RewardUser();

 private:
  eng::AdNetwork* Network() const;
  void Subscribe(eng::AdHandle ad, uint32_t& token);
  void CreateInterstitial(eng::AdNetwork& net);
  void OnEvent(const eng::AdEvent& e);
  void OnBannerEvent(const eng::AdEvent& e);
  void OnInterstitialEvent(const eng::AdEvent& e);
  void OnVideoEvent(const eng::AdEvent& e);
  // A failed full-screen load is asked for again after a wait that doubles at each failure.
  void RetryLater();
  eng::Sequence Retry(double seconds);

  eng::AdHandle bannerView_ = 0;
  eng::AdHandle interstitial_ = 0;
  eng::AdHandle rewardBasedVideo_ = 0;
  uint32_t bannerToken_ = 0;
  uint32_t interstitialToken_ = 0;
  uint32_t videoToken_ = 0;
  double retrySeconds_ = kFirstRetrySeconds;  // real seconds before the next retry
  bool retrying_ = false;

 public:
  static constexpr double kFirstRetrySeconds = 2;  // real seconds after a first failure
  static constexpr double kMaxRetrySeconds = 64;   // the wait stops doubling here
};

#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/BaseAdNetwork.h"

// Decides which full-screen ad to show when a screen asks for one, tracks which ads are loaded and
// hands the reward of a rewarded video to the screen that asked for it. Lives for the whole run of
// the application once created; a copy brought by a later scene removes itself.
class AdsManager : public eng::Component {
 public:
  using AdList = std::vector<eng::Ref<BaseAdNetwork>>;

  // ---- configured with the scene
  bool showDebugLogs = false;  // the "AdsManagerX >> " lines; from the settings
  eBannerAdPosition bannerAdPosition = eBannerAdPosition::BOTTOM;
  AdList androidBannerAds;         // used on every platform here
  AdList androidInterstitialAds;   // interstitials and rewarded videos
  AdList iOSBannerAds, iOSInterstitialAds, WP8BannerAds, WP8InterstitialAds;  // carried, not read

  // ---- the lists in use and the request state
  static AdList bannerAds;
  static AdList interstitialAds;
  static eBannerAdPosition bannerAdGravity;
  static eGameStates gameState;      // the latest requested ad game state; NONE at start
  static eGameStates lastGameState;  // the one before it
  static eAdsNetwork activeBannerAd;
  static bool isdebugEnabled;

  AdsManager();
  // The live manager; when none is stored, the one found in the scene, which is then kept alive.
  static AdsManager* instance();

  static void ShowGameStateAd(eGameStates state);
  // Whether a full-screen ad for `state` is loaded and would show now.
  static bool HasReadyAd(eGameStates state);
  static void ShowAds();
  static void ShowInterstitialAd();
  static void SetInterstitialAdReady(eGameStates state, eAdsNetwork network);
  static void SetBannerAdFailed(eGameStates state, eAdsNetwork network);
  // The same, told by the adapter itself: its own entry is marked even when an earlier entry
  // has the same state and network (several units of one network).
  static void SetInterstitialAdReady(eGameStates state, eAdsNetwork network, const BaseAdNetwork* from);
  static void SetBannerAdFailed(eGameStates state, eAdsNetwork network, const BaseAdNetwork* from);
  // A full-screen entry of `state` is loaded and not yet shown.
  static bool IsReady(eGameStates state);
  // Told by the adapters: a full-screen ad opened or closed. While one is up, the game's scaled
  // time stands still, as a phone pauses the app under an ad.
  static void FullScreenAdOpened();
  static void FullScreenAdClosed();
  // A full-screen ad is up, or was just asked to show and has not opened yet (for at most
  // kOpenWaitSeconds). A screen that waits for an ad waits while this holds, and no longer.
  static bool FullScreenAdBusy();
  static constexpr double kOpenWaitSeconds = 1;  // real s an asked-for ad may take to open
  static void ShowBannerAd();
  static void HideBannerAd();
  // The reward event of a rewarded video, dispatched by GameManager::rewardMode.
  void onRewardedVideoCompleted();

  static const char* GetAdNetworkName(eAdsNetwork n);
  static const char* GetAdTypeName(eAdsType t);
  static const char* GetGameStateName(eGameStates s);
  static void LogDebug(const std::string& message);
  static void LogErrorDebug(const std::string& message);
  static void LogMessage(const std::string&) {}

  void Init() override;
  void Begin() override;

 private:
  static void SortByPriority(AdList& list);
  // The entry `from` when it is in `list`, otherwise the first of that state and network; -1 for none.
  static int FindEntry(const AdList& list, eGameStates state, eAdsNetwork network, const BaseAdNetwork* from);
  static void InitializeNetworks();
  // Calls the screen's operation `op` when the screen is in the scene and has it; logs a skip otherwise.
  template <class Screen>
  static void CallScreen(const char* screenName, eng::Name op);
  static eng::InstanceCache<AdsManager> instance_;
  static int fullScreenOpen_;  // full-screen ads up now
  static double showAskedAt_;  // real s when an ad was last asked to show; below 0 once it opened
};

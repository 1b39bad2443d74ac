#pragma once
#include <cstdint>

// The ad layer's enumerations; the values are fixed.
enum class eGameStates : int32_t { NONE = 0, MAINMENU = 1, GAMEPLAY = 2, GAMEOVER = 3, INCENTIVE = 4 };
enum class eAdsType : int32_t { BANNER = 0, INTERSTITIAL = 1, VIDEO = 2, NATIVEADS = 3 };
enum class eAdsNetworkType : int32_t { MONETIZATION = 0, CROSSPROMO = 1 };
enum class eBannerAdPosition : int32_t { TOP = 0, BOTTOM = 1 };
enum class eAdsNetwork : int32_t {
  NONE = 0,
  ADMOB = 1,
  CHARTBOOST = 2,
  HEYZAP = 3,
  APPLOVIN = 4,
  REVMOB = 5,
  UNITYADS = 6,
  FACEBOOK = 7,
};

// Enumerator names as written above, e.g. "MAINMENU"; "Dummy" outside the range.
const char* GameStateEnumName(eGameStates s);

// One adapter entry of the ad manager's lists.
struct AdNetworkInfo {
  eGameStates showThisAdAt = eGameStates::NONE;  // the ad game state it may be shown at
  eAdsNetworkType adNetworkType = eAdsNetworkType::MONETIZATION;  // carried only
  eAdsType adType = eAdsType::BANNER;
  int adPriority = 0;           // lower is tried first
  bool adReady = false;         // a full-screen ad is loaded and not yet shown
  bool adFailedToLoad = false;  // this banner entry failed to load

  bool AdReady() const { return adReady; }
  bool AdFailedToLoad() const { return adFailedToLoad; }
};

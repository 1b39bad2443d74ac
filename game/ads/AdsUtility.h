#pragma once
#include <cstdint>
#include <memory>
#include <string>

class RewardedVideoListener;

// Small ad and link utilities available to buttons: the platform's exit dialog, the store page, a
// feedback mail, and a listener hook for rewarded videos.
class AdsUtility {
 public:
  static constexpr const char* fullClassName = "com.brel.kellumobrelutils.Utills";  // the maker's Android utilities
  static constexpr const char* mainActivityClassName = "com.vantreldash.game.MainActivity";
  static int64_t Time1ForAds;  // UTC seconds
  // Registered by a screen that wants completed videos; a listener that is gone reads as none.
  static std::weak_ptr<RewardedVideoListener> RewardedcallbackObj;

  // The Android exit dialog; where the platform has none, the game's own quit confirmation.
  static void showExitAd();
  // The store page of this application: the store address setting + the application's identifier.
  static void openRateApp();
  static void sendFeedbackEmail(const std::string& supportEmail);
  // Form-style URL escaping with every "+" then written as "%20".
  static std::string MyEscapeURL(const std::string& url);
  static bool isDealayCompleteForAds() { return true; }
  static void setTime1ForAds();
  static void internalRewardedComplete();
  // The platform log behind the utilities' tag (a setting).
  static void log(const std::string& msg);
};

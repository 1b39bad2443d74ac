/*
 * Lets buttons open links, compose a feedback mail, ask to quit and pass on a finished rewarded
 * video. Links go through one helper that takes the opener from the current World at each call, so
 * without a World or opener the address is only logged. Identity details come from the platform's
 * app service, with the settings as fallback. The reward path needs a listener registered in
 * RewardedcallbackObj beforehand.
 */
#include "game/ads/AdsUtility.h"

#include "engine/Engine.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/AppInfo.h"
#include "engine/services/LinkOpener.h"
#include "game/ads/RewardedVideoListener.h"
#include "game/flow/GameStateId.h"
#include "game/menus/MenuManager.h"
#include "game/settings/GameSettings.h"

int64_t AdsUtility::Time1ForAds = 0;
std::weak_ptr<RewardedVideoListener> AdsUtility::RewardedcallbackObj;

namespace {

eng::World* CurrentWorld() { return eng::World::CurrentOrNull(); }

void OpenLink(const std::string& url) {
  eng::World* w = CurrentWorld();
  eng::LinkOpener* links = w ? w->services().links : nullptr;
  if (links)
    links->Open(url);
  else
    eng::Log::Warning("no link opener: " + url + " not opened");
}

std::string AppIdentifier() {
  eng::World* w = CurrentWorld();
  eng::AppInfo* app = w ? w->services().app : nullptr;
  return app ? app->Identifier() : Settings().appIdentifier;
}

}  // namespace

// The bridge call fills `error` only on its own failure path; the preset text covers the case
// where there is no bridge to call, so the log line has a reason either way.
void AdsUtility::showExitAd() {
  eng::World* w = CurrentWorld();
  eng::AndroidBridge* bridge = w ? w->services().android : nullptr;
  std::string error = "no Android bridge";
  if (bridge && bridge->CallStatic(fullClassName, "showExitDialog", error)) return;
  log("showExitDialog not available (" + error + "); showing the game's quit confirmation");
  if (MenuManager* menus = MenuManager::Instance())
    menus->PushMenu(ScreenState::ExitPopUp);
  else
    eng::Log::Warning("no menu manager: quit confirmation not shown");
}

void AdsUtility::openRateApp() { OpenLink(Settings().storePageUrl + AppIdentifier()); }

void AdsUtility::sendFeedbackEmail(const std::string& supportEmail) {
  eng::World* w = CurrentWorld();
  eng::AppInfo* app = w ? w->services().app : nullptr;
  const std::string product = app ? app->ProductName() : Settings().productName;
  const std::string platform = app ? app->PlatformName() : "Unknown";
  const std::string subject = MyEscapeURL("Issues With: " + product + " Platform: " + platform);
  const std::string body = MyEscapeURL("Please Type Your Feedback Below");
  OpenLink("mailto:" + supportEmail + "?subject=" + subject + "&body=" + body);
}

// Works byte by byte: "a b+c" first becomes "a+b%2Bc", then "a%20b%2Bc". A typed plus is already
// %2B after the first pass, so each "+" left there stands for a space.
std::string AdsUtility::MyEscapeURL(const std::string& url) {
  static const char* kHex = "0123456789ABCDEF";
  std::string form;
  form.reserve(url.size() * 3);
  // Unsigned, so that bytes from 0x80 up give a high half of 8 to 15 and stay inside kHex.
  for (unsigned char c : url) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '*';
    if (plain) {
      form += static_cast<char>(c);
    } else if (c == ' ') {
      form += '+';
    } else {
      form += '%';
      form += kHex[c >> 4];
      form += kHex[c & 15];
    }
  }
  // Mail programs read "+" literally: spaces must be %20.
  std::string out;
  out.reserve(form.size() * 3);
  for (char c : form) {
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

// Without a World the stored time goes back to 0 rather than keeping its earlier value.
void AdsUtility::setTime1ForAds() {
  eng::World* w = CurrentWorld();
  Time1ForAds = w ? w->clock().UtcSeconds() : 0;
}

void AdsUtility::internalRewardedComplete() {
  // Locking holds the listener alive until the callback returns, even if its owner lets go of it
  // meanwhile.
  std::shared_ptr<RewardedVideoListener> listener = RewardedcallbackObj.lock();
  if (!listener) {
    log("Call Back Object is Null, Cant Reward Users. Needs a Fix in Code.");
    return;
  }
  listener->RewardedVideoCompleted();
}

void AdsUtility::log(const std::string& msg) { eng::Log::Info(Settings().adsUtilityLogTag + msg); }

#include "platform/web/WebServices.h"

#include "engine/core/Log.h"
#include "game/settings/GameSettings.h"
#include "platform/services/FileRemoteConfig.h"
#include "platform/services/StandInPlatform.h"
#include "platform/services/TestAdNetwork.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebRunSharing.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebNotifications.h"
#include "platform/web/WebReachability.h"
#include "platform/web/WebTextDownloader.h"

namespace platform::web {
namespace {

// While a shared run is watched its events and reminders are the other player's: taken as sent,
// kept nowhere, so the game plays as it did and the player's storage stays as it was.
class WatchedAnalytics : public eng::AnalyticsService {
 public:
  bool Event(std::string_view, std::string&) override { return true; }
  bool Event(std::string_view, std::string_view, std::string_view, std::string&) override { return true; }
  bool Event(std::string_view, std::string_view, int64_t, std::string&) override { return true; }
};
class WatchedNotifications : public eng::LocalNotifications {
 public:
  bool Schedule(const eng::LocalNotification&, std::string&) override { return true; }
  bool Cancel(int, std::string&) override { return true; }
};

}  // namespace

WebServices::WebServices(eng::Prefs& prefs, const eng::Clock& clock, bool watching) {
  const GameSettings& s = Settings();
  ads_ = TestAdNetwork::Named(s.testAdFill, s.testAdLoadSeconds, s.testAdVideoSeconds);
  if (watching) {
    watchedAnalytics_ = std::make_unique<WatchedAnalytics>();
    watchedNotifications_ = std::make_unique<WatchedNotifications>();
  } else {
    analytics_ = std::make_unique<WebAnalytics>(clock, static_cast<size_t>(s.analyticsKeptEvents), s.analyticsBeaconUrl);
    notifications_ = std::make_unique<WebNotifications>(clock);
  }
  links_ = std::make_unique<WebLinkOpener>();
  downloads_ = std::make_unique<WebTextDownloader>();
  // A negative limit becomes 0 here: cast straight to size_t, -1 would turn into the largest value
  // there is.
  const size_t maxBytes = static_cast<size_t>(s.downloadMaxBytes > 0 ? s.downloadMaxBytes : 0);
  // Takes a plain pointer to the downloader, so `downloads_` has to be filled first. It is also
  // declared before `remoteConfig_`, so it is destroyed after it.
  remoteConfig_ = std::make_unique<FileRemoteConfig>(s.remoteConfigSource, prefs, clock, downloads_.get(), maxBytes,
                                                     s.downloadTimeoutSeconds, /*sourceIsAddress=*/true);
  reachability_ = std::make_unique<WebReachability>();
  app_ = std::make_unique<SettingsAppInfo>("WebPlayer");
  android_ = std::make_unique<NoAndroidBridge>();
  haptics_ = std::make_unique<WebHaptics>();
  sharing_ = std::make_unique<WebRunSharing>();

  // Ownership stays with the members, so one replaced later would leave its old pointer in this
  // table.
  services_.links = links_.get();
  // Only one of the two was made above, so this must test the same flag: the other pointer is
  // null.
  services_.analytics = watching ? watchedAnalytics_.get() : static_cast<eng::AnalyticsService*>(analytics_.get());
  services_.ads = ads_.get();
  services_.remoteConfig = remoteConfig_.get();
  services_.notifications =
      watching ? watchedNotifications_.get() : static_cast<eng::LocalNotifications*>(notifications_.get());
  services_.downloads = downloads_.get();
  services_.reachability = reachability_.get();
  services_.app = app_.get();
  services_.android = android_.get();
  services_.haptics = haptics_.get();
  services_.sharing = sharing_.get();
  eng::Log::Info(std::string(watching ? "Services: a shared run, analytics kept nowhere" : "Services: analytics in localStorage") +
                 (s.analyticsBeaconUrl.empty() ? std::string() : " and to " + s.analyticsBeaconUrl) +
                 ", remote config from " + s.remoteConfigSource + ", test ads " + TestAdNetwork::FillName(ads_->fill()));
}

// Defined here rather than in the header, which only forward-declares most of the services:
// unique_ptr needs the complete type to delete its object.
WebServices::~WebServices() = default;

}  // namespace platform::web

#include "platform/web/WebServices.h"

#include "engine/core/Log.h"
#include "game/settings/GameSettings.h"
#include "platform/services/FileRemoteConfig.h"
#include "platform/services/StandInPlatform.h"
#include "platform/services/TestAdNetwork.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebNotifications.h"
#include "platform/web/WebReachability.h"
#include "platform/web/WebTextDownloader.h"

namespace platform::web {

WebServices::WebServices(eng::Prefs& prefs, const eng::Clock& clock) {
  const GameSettings& s = Settings();
  ads_ = TestAdNetwork::Named(s.testAdFill, s.testAdLoadSeconds, s.testAdVideoSeconds);
  analytics_ = std::make_unique<WebAnalytics>(clock, static_cast<size_t>(s.analyticsKeptEvents), s.analyticsBeaconUrl);
  notifications_ = std::make_unique<WebNotifications>(clock);
  links_ = std::make_unique<WebLinkOpener>();
  downloads_ = std::make_unique<WebTextDownloader>();
  const size_t maxBytes = static_cast<size_t>(s.downloadMaxBytes > 0 ? s.downloadMaxBytes : 0);
  remoteConfig_ = std::make_unique<FileRemoteConfig>(s.remoteConfigSource, prefs, clock, downloads_.get(), maxBytes,
                                                     s.downloadTimeoutSeconds, /*sourceIsAddress=*/true);
  reachability_ = std::make_unique<WebReachability>();
  app_ = std::make_unique<SettingsAppInfo>("WebPlayer");
  android_ = std::make_unique<NoAndroidBridge>();
  haptics_ = std::make_unique<WebHaptics>();

  services_.links = links_.get();
  services_.analytics = analytics_.get();
  services_.ads = ads_.get();
  services_.remoteConfig = remoteConfig_.get();
  services_.notifications = notifications_.get();
  services_.downloads = downloads_.get();
  services_.reachability = reachability_.get();
  services_.app = app_.get();
  services_.android = android_.get();
  services_.haptics = haptics_.get();
  eng::Log::Info("Services: analytics in localStorage" +
                 (s.analyticsBeaconUrl.empty() ? std::string() : " and to " + s.analyticsBeaconUrl) +
                 ", remote config from " + s.remoteConfigSource + ", test ads " + TestAdNetwork::FillName(ads_->fill()));
}

WebServices::~WebServices() = default;

}  // namespace platform::web

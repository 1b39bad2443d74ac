#pragma once
#include <memory>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Services.h"
#include "platform/session/ServiceSet.h"

namespace platform {
class TestAdNetwork;
class FileRemoteConfig;
class SettingsAppInfo;
class NoAndroidBridge;
}  // namespace platform

namespace platform::web {

class WebAnalytics;
class WebHaptics;
class WebRunSharing;
class WebLinkOpener;
class WebNotifications;
class WebReachability;
class WebTextDownloader;

// Every platform service of the page, made from the game settings: the test ad network drawn in
// the page, analytics in localStorage (and a beacon address if one is set), remote values and the
// policy text fetched from the page's own files, the reminder in localStorage, links in a new tab,
// navigator.onLine, application info naming the web, the absent Android bridge and the phone's
// motor.
class WebServices : public ServiceSet {
 public:
  // `watching`: a shared run plays back, and analytics and reminders are kept nowhere.
  WebServices(eng::Prefs& prefs, const eng::Clock& clock, bool watching = false);
  ~WebServices() override;
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  eng::Services& services() override { return services_; }

 private:
  eng::Services services_;
  std::unique_ptr<TestAdNetwork> ads_;
  std::unique_ptr<WebAnalytics> analytics_;
  std::unique_ptr<WebNotifications> notifications_;
  std::unique_ptr<eng::AnalyticsService> watchedAnalytics_;
  std::unique_ptr<eng::LocalNotifications> watchedNotifications_;
  std::unique_ptr<WebLinkOpener> links_;
  std::unique_ptr<WebTextDownloader> downloads_;
  std::unique_ptr<FileRemoteConfig> remoteConfig_;
  std::unique_ptr<WebReachability> reachability_;
  std::unique_ptr<SettingsAppInfo> app_;
  std::unique_ptr<NoAndroidBridge> android_;
  std::unique_ptr<WebHaptics> haptics_;
  std::unique_ptr<WebRunSharing> sharing_;
};

}  // namespace platform::web

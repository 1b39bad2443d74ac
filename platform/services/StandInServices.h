#pragma once
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"
#include "platform/session/ServiceSet.h"

namespace platform {

class TestAdNetwork;
class FileNotificationStore;
class JsonLinesAnalytics;

// Every platform service of the desktop and headless shells, made from the game settings: the test
// ad network, remote configuration from a file or address, JSON-lines analytics, the notification
// store, links, downloads, reachability, application info and the Android bridge.
class StandInServices : public ServiceSet {
 public:
  struct Options {
    std::string prefsPath;      // the save file; the analytics and notification files go beside it
    std::string analyticsPath;  // empty: analytics.jsonl beside the save file
    bool desktop = false;       // links open in the desktop's browser and the network is asked; else logged / offline
  };

  StandInServices(const Options& options, eng::Prefs& prefs, const eng::Clock& clock);
  ~StandInServices() override;
  StandInServices(const StandInServices&) = delete;
  StandInServices& operator=(const StandInServices&) = delete;

  eng::Services& services() override { return services_; }
  TestAdNetwork& ads() { return *ads_; }
  const std::string& analyticsPath() const;
  const std::string& notificationsPath() const;
  // Puts another vibration motor in place of none (the desktop's gamepad rumble).
  void UseHaptics(std::unique_ptr<eng::Haptics> haptics);
  // A way to share a run where there was none (the desktop's clipboard).
  void UseSharing(std::unique_ptr<eng::RunSharing> sharing);

 private:
  eng::Services services_;
  std::unique_ptr<TestAdNetwork> ads_;
  std::unique_ptr<JsonLinesAnalytics> analytics_;
  std::unique_ptr<FileNotificationStore> notifications_;
  std::unique_ptr<eng::LinkOpener> links_;
  std::unique_ptr<eng::TextDownloader> downloads_;
  std::unique_ptr<eng::RemoteConfig> remoteConfig_;
  std::unique_ptr<eng::Reachability> reachability_;
  std::unique_ptr<eng::AppInfo> app_;
  std::unique_ptr<eng::AndroidBridge> android_;
  std::unique_ptr<eng::Haptics> haptics_;
  std::unique_ptr<eng::RunSharing> sharing_;
};

}  // namespace platform

#pragma once

namespace eng {

class LinkOpener;
class AnalyticsService;
class AdNetwork;
class RemoteConfig;
class LocalNotifications;
class TextDownloader;
class Reachability;
class AppInfo;
class AndroidBridge;
class Haptics;
class RunSharing;
class RunReplays;

// The platform services a world is given. Any pointer may be empty: a call to a missing service is
// logged and skipped. Interfaces are declared beside this file; stand-ins live in platform/services.
struct Services {
  LinkOpener* links = nullptr;
  AnalyticsService* analytics = nullptr;
  AdNetwork* ads = nullptr;
  RemoteConfig* remoteConfig = nullptr;
  LocalNotifications* notifications = nullptr;
  TextDownloader* downloads = nullptr;
  Reachability* reachability = nullptr;
  AppInfo* app = nullptr;
  AndroidBridge* android = nullptr;
  Haptics* haptics = nullptr;
  RunSharing* sharing = nullptr;
  RunReplays* replays = nullptr;
};

}  // namespace eng

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/services/RemoteConfig.h"

// Access to the platform's remote configuration: the defaults, one fetch per application run, and
// reads by key ("ShowBanner" gates two banner slots, "AdDelay" paces ads). Not a scene object:
// one instance per application run (per World), made on first use.
class RemoteValues {
 public:
  static constexpr int64_t kCacheAgeSeconds = 5 * 3600;  // fetched values up to 5 hours old are served

  static RemoteValues* Instance();

  bool is_initialized = false;
  std::map<std::string, std::string> defaults;
  // Real seconds (the world's unscaled clock, which stands still while the game is away) when the
  // last full-screen ad closed; below zero while none has.
  static double Time1ForAds;
  static bool EnableRemoteAdDelay;  // carried only

  // Once per application run: defaults, then a fetch whose success activates the fetched values.
  void Initialize();
  // The service's value for `key`; the empty value without a service.
  eng::RemoteValue getRemoteValue(const std::string& key);
  // The value as a whole number; this run's default for `key` when it is not one.
  int64_t getRemoteLong(const std::string& key);
  // Whether an interstitial may show now: more than the remote "AdDelay" seconds since the last
  // full-screen ad closed (always, while "AdDelay" is 0 or unset). True also restarts the wait.
  bool isDelayCompleteForAds();
  // A full-screen ad (interstitial or rewarded video) closed: the wait starts again from now.
  void setTime1ForAds();
  void log(const std::string&) {}

 private:
  // Activates a finished fetch; reads see the fetched values from then on.
  void Poll();
  std::shared_ptr<eng::RemoteFetch> fetch_;
};

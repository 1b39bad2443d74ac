#include "game/ads/RemoteValues.h"

#include "engine/Engine.h"

double RemoteValues::Time1ForAds = -1;
bool RemoteValues::EnableRemoteAdDelay = false;

namespace {

eng::RemoteConfig* Service() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? w->services().remoteConfig : nullptr;
}

// The pacing clock: real seconds of the world, so a paused game counts and a replay paces alike.
double Now() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? w->time().realTime : 0;
}

}  // namespace

RemoteValues* RemoteValues::Instance() {
  // A new World is a new application run, with nothing initialised yet.
  static std::unique_ptr<RemoteValues> instance;
  static uint32_t worldSerial = 0;
  eng::World* w = eng::World::CurrentOrNull();
  uint32_t serial = w ? w->serial() : 0;
  if (!instance || serial != worldSerial) {
    instance = std::make_unique<RemoteValues>();
    worldSerial = serial;
    Time1ForAds = -1;
  }
  return instance.get();
}

void RemoteValues::Initialize() {
  if (is_initialized) return;
  defaults = {{"ShowBanner", "1"}};
  if (eng::RemoteConfig* service = Service()) {
    service->SetDefaults(defaults);
    fetch_ = service->Fetch(kCacheAgeSeconds);
    Poll();
  } else {
    eng::Log::Warning("RemoteValues: no remote configuration service; nothing fetched");
  }
  is_initialized = true;
}

void RemoteValues::Poll() {
  // Returns at once while the fetch is pending. Once it is done, the reset below makes sure that
  // it is activated no more than once.
  if (!fetch_ || !fetch_->done()) return;
  // A throttled or failed fetch leaves the defaults or earlier activated values in force.
  if (fetch_->status() == eng::RemoteFetchStatus::Success)
    if (eng::RemoteConfig* service = Service()) service->Activate();
  fetch_.reset();
}

eng::RemoteValue RemoteValues::getRemoteValue(const std::string& key) {
  Poll();
  eng::RemoteConfig* service = Service();
  return service ? service->GetValue(key) : eng::RemoteValue{};
}

int64_t RemoteValues::getRemoteLong(const std::string& key) {
  // The default holds even before the defaults were handed to the service.
  static const std::map<std::string, std::string> kBuiltIn = {{"ShowBanner", "1"}};
  const std::map<std::string, std::string>& known = defaults.empty() ? kBuiltIn : defaults;
  const auto d = known.find(key);
  // A key with no default falls back to 0; "ShowBanner" falls back to its default text "1" read as
  // a number.
  const int64_t fallback = d == known.end() ? 0 : eng::RemoteValue{d->second, true}.AsLong();
  return getRemoteValue(key).AsLong(fallback);
}

bool RemoteValues::isDelayCompleteForAds() {
  const double delay = getRemoteValue("AdDelay").AsDouble();
  const double now = Now();
  // No delay set is no pacing; before the first full-screen ad closes nothing is waited for.
  if (!(delay > 0) || Time1ForAds < 0 || now - Time1ForAds > delay) {
    Time1ForAds = now;
    return true;
  }
  return false;
}

void RemoteValues::setTime1ForAds() { Time1ForAds = Now(); }

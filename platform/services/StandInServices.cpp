#include "platform/services/StandInServices.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/RunSharing.h"
#include "game/settings/GameSettings.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/FileNotificationStore.h"
#include "platform/services/FileRemoteConfig.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LoggingLinkOpener.h"
#include "platform/services/StandInPlatform.h"
#include "platform/services/SubprocessTextDownloader.h"
#include "platform/services/SystemReachability.h"
#include "platform/services/TestAdNetwork.h"

namespace platform {

namespace {
// "saves/prefs.db" with "analytics.jsonl" gives "saves/analytics.jsonl"; a prefs path without a
// folder gives the bare file name, which lands in the working folder.
std::string Beside(const std::string& prefsPath, const char* file) {
  return (std::filesystem::path(prefsPath).parent_path() / file).string();
}

// Where the files the game ships are (the remote values' defaults, the privacy policy).
std::string ShippedDir() {
#ifdef VD_DATA_DIR
  return VD_DATA_DIR;
#else
  // An empty folder makes DesktopLinkOpener refuse every shipped file name, while addresses still
  // open.
  return {};
#endif
}

// A relative file source that is not in the working folder is the one the game ships.
std::string ShippedSource(const std::string& source) {
  if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0) return source;
  std::filesystem::path p(source);
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as not found and
  // the shipped folder is tried next.
  if (p.is_absolute() || std::filesystem::exists(p, ec)) return source;
#ifdef VD_DATA_DIR
  std::filesystem::path shipped = std::filesystem::path(VD_DATA_DIR) / p;
  if (std::filesystem::exists(shipped, ec)) return shipped.string();
#endif
  // Found in neither place: the configured text is kept as it is, so the constructor's log line
  // shows what the settings asked for.
  return source;
}
}  // namespace

StandInServices::StandInServices(const Options& options, eng::Prefs& prefs, const eng::Clock& clock) {
  const GameSettings& s = Settings();
  ads_ = TestAdNetwork::Named(s.testAdFill, s.testAdLoadSeconds, s.testAdVideoSeconds);
  analytics_ = std::make_unique<JsonLinesAnalytics>(
      options.analyticsPath.empty() ? Beside(options.prefsPath, "analytics.jsonl") : options.analyticsPath, clock,
      std::vector<std::string>{options.prefsPath});  // never written as analytics
  notifications_ = std::make_unique<FileNotificationStore>(FileNotificationStore::PathBeside(options.prefsPath), clock);
  if (options.desktop) links_ = std::make_unique<DesktopLinkOpener>(ShippedDir());
  else links_ = std::make_unique<LoggingLinkOpener>();
  // Must exist before remoteConfig_, which is handed its raw pointer below.
  downloads_ = std::make_unique<SubprocessTextDownloader>();
  // Zero or a negative setting becomes 0; cast directly, -1 would turn into the largest size_t and
  // lift the limit.
  const size_t maxBytes = static_cast<size_t>(s.downloadMaxBytes > 0 ? s.downloadMaxBytes : 0);
  const std::string remoteSource = ShippedSource(s.remoteConfigSource);
  remoteConfig_ = std::make_unique<FileRemoteConfig>(remoteSource, prefs, clock, downloads_.get(), maxBytes,
                                                     s.downloadTimeoutSeconds);
  // Headless runs stay offline so they play out the same on every machine.
  if (options.desktop) reachability_ = std::make_unique<SystemReachability>();
  else reachability_ = std::make_unique<FixedReachability>(eng::NetworkReachability::NotReachable);
  app_ = std::make_unique<SettingsAppInfo>(options.desktop ? "LinuxPlayer" : "Headless");
  android_ = std::make_unique<NoAndroidBridge>();
  // A working default, so services_.haptics is not null even when the shell never calls
  // UseHaptics. Sharing gets no such default here.
  haptics_ = std::make_unique<NoHaptics>();

  // These are borrowed pointers, valid only while the owning members keep the same objects, so
  // they are taken after everything has been built.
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
  eng::Log::Info("Services: analytics to " + analytics_->path() + ", notifications in " + notifications_->path() +
            ", remote config from " + remoteSource + ", test ads " + TestAdNetwork::FillName(ads_->fill()));
}

StandInServices::~StandInServices() = default;

const std::string& StandInServices::analyticsPath() const { return analytics_->path(); }
const std::string& StandInServices::notificationsPath() const { return notifications_->path(); }

void StandInServices::UseSharing(std::unique_ptr<eng::RunSharing> sharing) {
  // The assignment destroys the previous object, so a pointer copied from services_ before this
  // call must not be used after it. A null argument leaves sharing null.
  sharing_ = std::move(sharing);
  services_.sharing = sharing_.get();
}

void StandInServices::UseHaptics(std::unique_ptr<eng::Haptics> haptics) {
  // Null falls back to NoHaptics, for instance when a shell's factory finds no device, so users of
  // services_.haptics need no null check.
  if (!haptics) haptics = std::make_unique<NoHaptics>();
  haptics_ = std::move(haptics);
  services_.haptics = haptics_.get();
}

}  // namespace platform

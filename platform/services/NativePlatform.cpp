/*
 * Fills a SessionPlatform with callbacks for the session to run later: one names the save file,
 * one opens it and one builds the services. All of them go through PrefsPath, so the save file and
 * the files placed beside it follow the same option or default.
 */
#include "platform/services/NativePlatform.h"

#include "platform/core/PlatformPaths.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/services/StandInServices.h"

namespace platform {
namespace {
std::string PrefsPath(const ShellOptions& options) {
  return options.prefsPath.empty() ? DefaultPrefsPath() : options.prefsPath;
}
}  // namespace

SessionPlatform NativePlatform(bool desktop, std::function<std::unique_ptr<eng::Haptics>()> haptics,
                               std::function<std::unique_ptr<eng::RunSharing>()> sharing) {
  SessionPlatform p;
  p.shell = desktop ? "desktop" : "headless";
  p.replayBesideSaves = desktop;
  p.savePath = PrefsPath;
  p.openSaves = [](const ShellOptions& options, std::string& where,
                   std::string& refusal) -> std::unique_ptr<eng::PrefsBackend> {
    where = PrefsPath(options);
    // A corrupt file is moved aside by the backend itself.
    SqlitePrefsBackend::Status status = SqlitePrefsBackend::Status::Unusable;
    // Only a save file in use by another holder sets `refusal`; after other failures it is left as
    // it came, and the caller has just the returned pointer to go by.
    std::unique_ptr<SqlitePrefsBackend> saves = SqlitePrefsBackend::Open(where, &status);
    if (status == SqlitePrefsBackend::Status::InUse) refusal = "vantrel-dash: " + SaveFileLock::InUseMessage(where);
    return saves;
  };
  // The factories are captured by copy because the callback outlives this call.
  p.makeServices = [desktop, haptics, sharing](const ShellOptions& options, eng::Prefs& prefs,
                                               const eng::Clock& clock) -> std::unique_ptr<ServiceSet> {
    auto services = std::make_unique<StandInServices>(
        StandInServices::Options{
            .prefsPath = PrefsPath(options), .analyticsPath = options.analyticsPath, .desktop = desktop},
        prefs, clock);
    // An empty std::function tests false, which leaves the constructor's NoHaptics in place;
    // without a sharing factory, services_.sharing is not touched.
    if (haptics) services->UseHaptics(haptics());
    if (sharing) services->UseSharing(sharing());
    return services;
  };
  return p;
}

}  // namespace platform

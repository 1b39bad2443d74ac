#include "platform/web/WebPlatform.h"

#include "game/settings/GameSettings.h"
#include "platform/web/WebPrefsBackend.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebSystemSettings.h"

namespace platform::web {

void UseWebSettings(GameSettings& settings) {
  settings.quitEndsProgram = false;  // a page cannot close its tab
  // The policy text is the page's own file, beside it (and kept for offline play).
  settings.privacyTextUrl = "privacy.txt";
}

SessionPlatform WebPlatform() {
  SessionPlatform p;
  p.shell = "web";
  p.keepsReplay = true;
  p.openSaves = [](const ShellOptions&, std::string& where, std::string&) -> std::unique_ptr<eng::PrefsBackend> {
    where = "localStorage";
    return std::make_unique<WebPrefsBackend>();
  };
  p.makeServices = [](const ShellOptions& options, eng::Prefs& prefs, const eng::Clock& clock) -> std::unique_ptr<ServiceSet> {
    SeedFromSystemSettings(prefs);
    return std::make_unique<WebServices>(prefs, clock, /*watching=*/!options.replayLink.empty());
  };
  return p;
}

}  // namespace platform::web

#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace platform {

// `vantrel-dash notifications list|due [--prefs FILE]`: the reminders the game scheduled, kept in
// notifications.json beside the save file.
//   list  every pending notification, soonest first: ID<TAB>DUE (UTC, ISO 8601)<TAB>TITLE<TAB>MESSAGE
//   due   those whose time has passed, the same way; on a desktop with `notify-send` each is also
//         shown as a desktop notification
constexpr int kNotificationsExitOk = 0;
constexpr int kNotificationsExitError = 1;  // unreadable store
constexpr int kNotificationsExitUsage = 2;

int RunNotificationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Same, with the save file defaulting to `defaultPrefsPath` and time from `clock`; `showOnDesktop`
// false never runs a notification program.
int RunNotificationsCommand(const std::vector<std::string>& args, const std::string& defaultPrefsPath,
                            const eng::Clock& clock, bool showOnDesktop, std::ostream& out, std::ostream& err);

}  // namespace platform

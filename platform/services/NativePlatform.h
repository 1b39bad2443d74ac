#pragma once
#include "platform/session/GameSession.h"

namespace platform {

// The desktop's and the headless command line's part of a session: the SQLite save file (the
// --prefs file or the platform's default) and the stand-in services. `desktop` opens links in the
// system browser and asks the network; otherwise links are logged and the run stays offline.
SessionPlatform NativePlatform(bool desktop);

}  // namespace platform

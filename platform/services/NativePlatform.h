#pragma once
#include <functional>
#include <memory>

#include "engine/services/Haptics.h"
#include "engine/services/RunSharing.h"
#include "platform/session/GameSession.h"

namespace platform {

// The desktop's and the headless command line's part of a session: the SQLite save file (the
// --prefs file or the platform's default) and the stand-in services. `desktop` opens links in the
// system browser and asks the network; otherwise links are logged and the run stays offline.
// `haptics`, when given, makes the vibration motor (the desktop's gamepad rumble); `sharing`, when
// given, the way the results' Share passes a run on (the desktop's clipboard).
SessionPlatform NativePlatform(bool desktop, std::function<std::unique_ptr<eng::Haptics>()> haptics = {},
                               std::function<std::unique_ptr<eng::RunSharing>()> sharing = {});

}  // namespace platform

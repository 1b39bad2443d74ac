#pragma once
#include "game/settings/GameSettings.h"
#include "platform/session/GameSession.h"

namespace platform::web {

// The page's own settings, set before the session opens: what differs from the native defaults.
void UseWebSettings(GameSettings& settings);

// The browser's part of a session: save data in localStorage and the page's services.
SessionPlatform WebPlatform();

}  // namespace platform::web

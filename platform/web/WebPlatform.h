#pragma once
#include "platform/session/GameSession.h"

namespace platform::web {

// The browser's part of a session: save data in localStorage and the page's services.
SessionPlatform WebPlatform();

}  // namespace platform::web

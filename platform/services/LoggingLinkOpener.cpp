#include "platform/services/LoggingLinkOpener.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {

void LoggingLinkOpener::Open(std::string_view url) { Log::Info("Open URL: " + std::string(url)); }

}  // namespace eng

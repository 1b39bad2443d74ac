/*
 * Answers a request to open a link with one log line.
 */
#include "platform/services/LoggingLinkOpener.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

void LoggingLinkOpener::Open(std::string_view url) { eng::Log::Info("Open URL: " + std::string(url)); }

}  // namespace platform

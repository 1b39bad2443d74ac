#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/core/EventLine.h"

namespace platform {

bool JsonLinesAnalytics::Append(const std::string& line, std::string& error) {
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  if (!out) {
    error = path_ + ": cannot write analytics: " + std::strerror(errno);
    eng::Log::Warning("Analytics: " + error);
    return false;
  }
  return true;
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string& error) {
  return Append(EventLine::Text(clock_.UtcSeconds(), name), error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) {
  return Append(EventLine::Text(clock_.UtcSeconds(), name, param, value), error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, int64_t value, std::string& error) {
  return Append(EventLine::Text(clock_.UtcSeconds(), name, param, value), error);
}

}  // namespace platform

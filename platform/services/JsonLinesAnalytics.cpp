#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {

using Json = nlohmann::ordered_json;  // keys in the order written: time, event, params

std::string JsonLinesAnalytics::IsoUtc(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

namespace {
Json Line(const eng::Clock& clock, std::string_view name, Json params) {
  Json j = Json::object();
  j["time"] = JsonLinesAnalytics::IsoUtc(clock.UtcSeconds());
  j["event"] = std::string(name);
  j["params"] = std::move(params);
  return j;
}
}  // namespace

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
  return Append(Line(clock_, name, Json::object()).dump(-1, ' ', false, Json::error_handler_t::replace), error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) {
  Json p = Json::object();
  p[std::string(param)] = std::string(value);
  return Append(Line(clock_, name, std::move(p)).dump(-1, ' ', false, Json::error_handler_t::replace), error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, int64_t value, std::string& error) {
  Json p = Json::object();
  p[std::string(param)] = value;
  return Append(Line(clock_, name, std::move(p)).dump(-1, ' ', false, Json::error_handler_t::replace), error);
}

}  // namespace platform

#include "platform/core/EventLine.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "game/flow/GameSnapshot.h"

namespace platform {
namespace {
// Everything before the parameters' values; the caller closes the line.
std::string Head(int64_t utcSeconds, std::string_view name) {
  std::string s = "{\"time\":\"" + EventLine::IsoUtc(utcSeconds) + "\",\"event\":";
  AppendJsonString(s, std::string(name));
  s += ",\"params\":{";
  return s;
}
}  // namespace

std::string EventLine::IsoUtc(int64_t utcSeconds) {
  // The calendar arithmetic the game already has, rather than the C library's time formatting.
  const eng::LocalDateTime t = eng::ManualClock::FromEpoch(utcSeconds);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string EventLine::Text(int64_t utcSeconds, std::string_view name) { return Head(utcSeconds, name) + "}}"; }

std::string EventLine::Text(int64_t utcSeconds, std::string_view name, std::string_view param, std::string_view value) {
  std::string s = Head(utcSeconds, name);
  AppendJsonString(s, std::string(param));
  s += ':';
  AppendJsonString(s, std::string(value));
  return s + "}}";
}

std::string EventLine::Text(int64_t utcSeconds, std::string_view name, std::string_view param, int64_t value) {
  std::string s = Head(utcSeconds, name);
  AppendJsonString(s, std::string(param));
  return s + ':' + std::to_string(value) + "}}";
}

}  // namespace platform

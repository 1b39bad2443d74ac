/*
 * Builds each event line by hand in a fixed order: Head writes the time, the name and the opening
 * of params, then a Write overload adds at most one parameter and closes both objects. The Text
 * overloads run the matching Write on a fresh string. Names and text values go through
 * AppendJsonString, which also supplies their quotes.
 */
#include "platform/core/EventLine.h"

#include <cinttypes>
#include <cstdio>

#include "engine/core/Clock.h"
#include "game/flow/GameSnapshot.h"

namespace platform {
namespace {
// The usual text needs 20 characters and a terminator; the rest is room for wider fields.
constexpr size_t kIsoBytes = 40;

void FormatIsoUtc(int64_t utcSeconds, char (&buf)[kIsoBytes]) {
  // The calendar arithmetic the game already has, rather than the C library's time formatting.
  const eng::LocalDateTime t = eng::ManualClock::FromEpoch(utcSeconds);
  // The buffer comes in as a reference to an array, so sizeof gives its 40 bytes and not the size
  // of a pointer.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Everything before the parameters' values; the caller closes the line.
void Head(std::string& out, int64_t utcSeconds, std::string_view name) {
  char time[kIsoBytes];
  FormatIsoUtc(utcSeconds, time);
  // Replaces the previous event before name, parameter or value is read, so none of them may point
  // into `out`.
  out.assign("{\"time\":\"");
  out += time;
  out += "\",\"event\":";
  AppendJsonString(out, name);
  out += ",\"params\":{";
}
}  // namespace

std::string EventLine::IsoUtc(int64_t utcSeconds) {
  char buf[kIsoBytes];
  FormatIsoUtc(utcSeconds, buf);
  return buf;
}

void EventLine::Write(std::string& out, int64_t utcSeconds, std::string_view name) {
  Head(out, utcSeconds, name);
  // The first brace closes params, the second the whole line.
  out += "}}";
}

void EventLine::Write(std::string& out, int64_t utcSeconds, std::string_view name, std::string_view param,
                      std::string_view value) {
  Head(out, utcSeconds, name);
  AppendJsonString(out, param);
  out += ':';
  AppendJsonString(out, value);
  out += "}}";
}

void EventLine::Write(std::string& out, int64_t utcSeconds, std::string_view name, std::string_view param,
                      int64_t value) {
  Head(out, utcSeconds, name);
  AppendJsonString(out, param);
  // An exact fit: a colon, up to 20 characters for the lowest 64-bit value with its sign, two
  // braces and the terminator make 24.
  char number[24];
  // The number goes in unquoted, so a value of 5 ends the line with :5}} and reads back as a
  // number.
  std::snprintf(number, sizeof number, ":%" PRId64 "}}", value);
  out += number;
}

std::string EventLine::Text(int64_t utcSeconds, std::string_view name) {
  std::string s;
  Write(s, utcSeconds, name);
  return s;
}

std::string EventLine::Text(int64_t utcSeconds, std::string_view name, std::string_view param, std::string_view value) {
  std::string s;
  Write(s, utcSeconds, name, param, value);
  return s;
}

std::string EventLine::Text(int64_t utcSeconds, std::string_view name, std::string_view param, int64_t value) {
  std::string s;
  Write(s, utcSeconds, name, param, value);
  return s;
}

}  // namespace platform

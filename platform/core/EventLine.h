#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// One analytics event as a line of JSON, the form every shell keeps them in:
//   {"time":"2026-01-01T12:00:00Z","event":"Loading","params":{}}
class EventLine {
 public:
  static std::string Text(int64_t utcSeconds, std::string_view name);
  static std::string Text(int64_t utcSeconds, std::string_view name, std::string_view param, std::string_view value);
  static std::string Text(int64_t utcSeconds, std::string_view name, std::string_view param, int64_t value);
  // The same lines written into `out` in place of what it held: a string kept for the next
  // event makes an event after the first allocate nothing.
  static void Write(std::string& out, int64_t utcSeconds, std::string_view name);
  static void Write(std::string& out, int64_t utcSeconds, std::string_view name, std::string_view param,
                    std::string_view value);
  static void Write(std::string& out, int64_t utcSeconds, std::string_view name, std::string_view param,
                    int64_t value);
  // "2026-01-01T12:00:00Z"
  static std::string IsoUtc(int64_t utcSeconds);
};

}  // namespace platform

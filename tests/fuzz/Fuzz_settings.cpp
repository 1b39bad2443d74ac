// Any text as a settings file: refused with one line naming the file, or applied within range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = eng::Log::AddSink([](eng::LogLevel, std::string_view) {});
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  GameSettings s;
  std::string error;
  if (!platform::SettingsFile::Apply(text, "f.json", s, error)) {
    if (error.rfind("f.json", 0) != 0 || error.find('\n') != std::string::npos || error.size() > 1000) std::abort();
    return 0;
  }
  if (s.reminderHours < 1 || s.downloadMaxBytes < 1 || !(s.downloadTimeoutSeconds > 0)) std::abort();
  return 0;
}

// Any text as a remote-config source (or its copy in the save data): refused with a reason, or
// values that dump and parse back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "platform/services/FileRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = eng::Log::AddSink([](eng::LogLevel, std::string_view) {});
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> values;
  std::string error;
  int line = 0;
  if (!platform::FileRemoteConfig::ParseValues(text, values, error, &line)) {
    if (error.empty() || line < 0) std::abort();
    return 0;
  }
  std::map<std::string, std::string> again;
  if (!platform::FileRemoteConfig::ParseValues(platform::FileRemoteConfig::DumpValues(values), again, error) || again != values)
    std::abort();
  return 0;
}

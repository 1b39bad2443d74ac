// Any text as a shared run's link: refused with one sentence, or read as a run that packs back
// into a link holding the same run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/session/ReplayLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<platform::Replay> replay = platform::ReplayLink::Parse(text, error);
  if (!replay) {
    if (error.empty() || error.back() != '.' || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  std::optional<platform::Replay> again = platform::ReplayLink::Parse(platform::ReplayLink::Payload(*replay), error);
  if (!again || again->events.size() != replay->events.size() || again->HeaderText() != replay->HeaderText())
    std::abort();
  for (size_t i = 0; i < replay->events.size(); ++i)
    if (platform::Replay::EventLine(again->events[i]) != platform::Replay::EventLine(replay->events[i])) std::abort();
  return 0;
}

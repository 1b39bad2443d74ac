// Any text as a script: refused with a line and a reason, or parsed into commands that hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/session/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::ScriptError error;
  std::optional<platform::Script> script = platform::Script::Parse(text, error);
  if (!script) {
    if (error.line < 1 || error.reason.empty() || error.reason.size() > 1000) std::abort();
    return 0;
  }
  double previous = 0;
  for (const platform::ScriptCommand& c : script->commands()) {
    if (!(c.seconds >= previous) || !std::isfinite(c.seconds) || !std::isfinite(c.x) || !std::isfinite(c.y)) std::abort();
    previous = c.seconds;
  }
  return 0;
}

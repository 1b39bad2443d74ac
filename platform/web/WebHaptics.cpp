#include "platform/web/WebHaptics.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace platform::web {
namespace {
EM_JS(int, vd_can_vibrate, (), {
  return typeof navigator["vibrate"] === "function" && (navigator["maxTouchPoints"] || 0) > 0 ? 1 : 0;
});
EM_JS(void, vd_vibrate, (int ms), {
  try {
    navigator["vibrate"](ms);
  } catch (e) {
  }
});
}  // namespace

bool WebHaptics::Available() const { return vd_can_vibrate() != 0; }

void WebHaptics::Pulse(float seconds, float) {
  // The browser's motor has one strength; a pulse is at least a felt 10 ms and at most half a second.
  const int ms = static_cast<int>(std::lround(std::clamp(seconds, 0.01f, 0.5f) * 1000));
  if (Available()) vd_vibrate(ms);
}

}  // namespace platform::web

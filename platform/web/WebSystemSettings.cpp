/*
 * Fills in the reduced-motion preference from the browser's media query when the prefs hold no
 * value for it yet.
 */
#include "platform/web/WebSystemSettings.h"

#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/options/OptionKeys.h"

namespace platform::web {
namespace {
EM_JS(int, vd_prefers_reduced_motion, (), {
  try {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
}  // namespace

void SeedFromSystemSettings(eng::Prefs& prefs) {
  if (prefs.HasKey(option_keys::kReducedMotion)) return;
  const int reduce = vd_prefers_reduced_motion();
  // A 0 is stored too, so the next call on these prefs finds the key and leaves it alone.
  prefs.SetInt(option_keys::kReducedMotion, reduce);
  if (reduce) eng::Log::Info("Reduced motion: on, as the system asks");
}

}  // namespace platform::web

/*
 * Completes a waiting key remap with the key just pressed: it takes the control being captured,
 * reports the key, ends the capture, and then either gives up, refuses a menu key, or binds and
 * saves.
 */
#include "platform/session/KeyRemap.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace platform {

bool FinishKeyRemap(eng::World& world, std::string_view keyName) {
  eng::KeyMap& keys = world.input().keys();
  const eng::Control remap = keys.capturing();
  if (remap == eng::Control::None) return false;
  world.input().ReportRemapKey(keyName);
  // Ended before the key is judged, so Escape and a refused menu key also stop the waiting instead
  // of catching the next press.
  keys.Capture(eng::Control::None);
  if (eng::KeyMap::Normalised(keyName) == "Escape") return true;
  // The menus' own keys stay theirs: without them a menu could not be left.
  const eng::Control had = keys.ControlFor(keyName);
  if (had == eng::Control::Confirm || had == eng::Control::Back || had == eng::Control::Next ||
      had == eng::Control::Previous) {
    eng::Log::Info("Keys: " + eng::quote::Quoted(keyName) + " is kept for the menus");
    return true;
  }
  // Preferences are written only when Bind accepts the key; the press counts as used either way.
  if (keys.Bind(remap, keyName)) {
    keys.Save(world.prefs());
    eng::Log::Info("Keys: " + std::string(eng::KeyMap::Name(remap)) + " is now " + eng::quote::Quoted(keyName));
  }
  return true;
}

}  // namespace platform

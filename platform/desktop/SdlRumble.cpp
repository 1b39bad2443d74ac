/*
 * Passes a pulse on to SDL rumble, asking DesktopInput for the pad on each call, so no controller
 * handle is kept here.
 */
#include "platform/desktop/SdlRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/DesktopInput.h"

namespace platform::desktop {

bool SdlRumble::Available() const {
  SDL_GameController* pad = input_.firstPad();
  return pad && SDL_GameControllerHasRumble(pad);
}

void SdlRumble::Pulse(float seconds, float strength) {
  SDL_GameController* pad = input_.firstPad();
  // Written as a negation so that NaN is turned away too; `seconds <= 0` would let it through.
  if (!pad || !(seconds > 0)) return;
  const float s = std::isnan(strength) ? 1 : std::clamp(strength, 0.0f, 1.0f);
  // Strength 0.5 becomes 32768, for both motors alike.
  const auto motor = static_cast<Uint16>(std::lround(s * 0xFFFF));
  const auto ms = static_cast<Uint32>(std::lround(std::min(seconds, kMaxSeconds) * 1000));
  SDL_GameControllerRumble(pad, motor, motor, ms);
}

}  // namespace platform::desktop

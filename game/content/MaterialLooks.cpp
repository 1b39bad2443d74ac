#include "game/content/MaterialLooks.h"

#include <string>

namespace content {

Look LookForTexture(eng::Name texture) {
  static const eng::Name kLooks[] = {"runner0", "runner1", "runner2", "runner3", "runner4", "runnerVantrel"};
  static const Look kColours[] = {
      {0x2EC4B6, 0x1F3A68},  // teal and navy: the first look
      {0xFF5D8F, 0x3D2C8D},  // pink and indigo
      {0xFFB703, 0x023047},  // amber and deep blue
      {0x8AC926, 0x3A3A3A},  // lime and charcoal
      {0xE63946, 0xF1FAEE},  // red and white
      {0x7FE7FF, 0xB04BFF},  // the Vantrel run: glowing cyan and violet
  };
  for (size_t i = 0; i < sizeof(kLooks) / sizeof(kLooks[0]); ++i)
    if (texture == kLooks[i]) return kColours[i];
  return kColours[0];
}

}  // namespace content

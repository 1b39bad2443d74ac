#pragma once
#include "engine/core/Name.h"

namespace eng {

// A sound the game can play, known by name. The engine only needs its length to follow playback;
// the platform makes the actual sound for the name.
struct AudioClip {
  Name name;
  float length = 1;  // seconds, > 0
};

}  // namespace eng

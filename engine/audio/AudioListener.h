#pragma once
#include "engine/scene/Component.h"

namespace eng {

// Marks the object the player hears from (the camera). Sound is not placed in space yet, so only
// its presence matters: a scene has exactly one.
class AudioListener : public Component {};

}  // namespace eng

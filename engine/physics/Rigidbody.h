#pragma once
#include "engine/scene/Component.h"

namespace eng {

// Scene data: marks an object that moves by script. Contacts do not need one (any pair with a
// trigger reports), so it carries no behaviour.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;  // moved by script, not simulated; default true
  bool useGravity = false;  // unused by the engine, kept with the scene data; default false
};

}  // namespace eng

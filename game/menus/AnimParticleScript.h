#pragma once
#include "engine/Engine.h"

// Switches a particle object on when its operation is called (by an animation or a control).
class AnimParticleScript : public eng::Component {
 public:
  AnimParticleScript();
  eng::ObjRef particleObj;  // the particle object; set with the layout

  void animParticleFunc();
};

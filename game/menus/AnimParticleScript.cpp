/*
 * Registers one operation by name, through which particleObj is switched on.
 */
#include "game/menus/AnimParticleScript.h"

AnimParticleScript::AnimParticleScript() { RegisterOp("animParticleFunc", [this] { animParticleFunc(); }); }

void AnimParticleScript::animParticleFunc() { particleObj.SetActive(true); }

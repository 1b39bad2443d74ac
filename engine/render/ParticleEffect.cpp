/*
 * Measures play time from the latest Play, so playing again restarts the count.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/scene/World.h"

namespace eng {

void ParticleEffect::Play() {
  playing_ = true;
  startedAt_ = world().time().time;
}

double ParticleEffect::playTime() const { return playing_ ? world().time().time - startedAt_ : 0; }

void ParticleEffect::Enabled() {
  if (playOnEnable) Play();
}

void ParticleEffect::Tick() {
  // Started at 5 with duration 1, it stops on the first tick from 6 on.
  if (playing_ && !loop && playTime() >= duration) playing_ = false;
}

}  // namespace eng

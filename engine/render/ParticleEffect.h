#pragma once
#include "engine/core/Math.h"
#include "engine/core/Name.h"
#include "engine/scene/Component.h"

namespace eng {

// A particle effect's play state, for the renderer to draw: plays on Play() (or when it becomes
// active, if asked), stops on Stop(), when it stops being active, or after its duration unless it
// loops.
class ParticleEffect : public Component {
 public:
  Name effect;               // effect name; default none
  bool loop = false;         // default false: stops by itself after `duration`
  double duration = 1;       // scaled seconds; default 1
  bool playOnEnable = false; // default false
  Color tint;                // colours the effects that take one; default white
  float density = 1;         // share of the look's particles drawn, 0..1 (evenly spread); default 1

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  double playTime() const;   // scaled seconds since Play, 0 while stopped

  void Enabled() override;
  void Disabled() override { playing_ = false; }
  void Tick() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;  // scaled seconds, world time at Play
};

}  // namespace eng

#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceCache.h"
#include "engine/scene/Ref.h"

namespace eng {
class ParticleEffect;
}

// What a run feels like beyond the numbers: a sparkle and a pulse of the counter for each coin, a
// burst for a power, a shake and a flash at a crash, a ring at a revive and confetti for a new
// best. It sits on the main camera after the chase camera, so its shake rides on the camera's
// placement of the frame; its effects are particle objects of its own, placed where things happen.
// Every call is safe without a HUD or a runner.
class RunFeedback : public eng::Component {
 public:
  static RunFeedback* Instance();

  // ---- tuning
  float shakeSeconds = 0.35f;    // real seconds of the crash shake, default 0.35
  float shakeAmplitude = 0.7f;   // world units at its start, default 0.7
  float flashSeconds = 0.3f;     // real seconds the crash flash fades over, default 0.3
  float pulseSeconds = 0.18f;    // the coin counter's pulse, default 0.18
  float pulseScale = 0.3f;       // extra size at the pulse's peak, default 0.3 (30 %)

  void Init() override;
  void Begin() override;
  void LateTick() override;

  void Coin(eng::Vec3 at);
  void Power(eng::Vec3 at, eng::Color color);
  void Crash();
  void Revive();
  void NewBest();

  bool shaking() const { return shakeLeft_ > 0; }
  float flashAlpha() const;

  // Where the effects are, for tests: the coin sparkles (used in turn), then the others.
  static constexpr int kSparkles = 4;
  eng::ParticleEffect* sparkle(int i) const;
  eng::ParticleEffect* burst() const;
  eng::ParticleEffect* crash() const;
  eng::ParticleEffect* revive() const;
  eng::ParticleEffect* confetti() const;

 private:
  eng::ObjectId MakeEffect(const char* name, const char* look, double seconds);
  void PlayAt(const eng::ObjRef& fx, eng::Vec3 at, eng::Color tint = {});
  eng::Vec3 RunnerChest() const;
  void StartFlash(eng::Color color);

  std::array<eng::ObjRef, kSparkles> sparkles_;
  int nextSparkle_ = 0;
  eng::ObjRef burst_, crash_, revive_, confetti_;
  float shakeLeft_ = 0;   // real seconds
  eng::Vec3 shakeApplied_;  // offset added to the camera last frame
  eng::Vec3 shakeWritten_;  // camera position written with it
  float flashLeft_ = 0;   // real seconds
  eng::Color flashColor_;
  float pulseLeft_ = 0;   // scaled seconds
  static eng::InstanceCache<RunFeedback> instance_;
};

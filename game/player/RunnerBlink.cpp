#include "game/player/RunnerBlink.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "game/options/PlayerOptions.h"

eng::InstanceCache<RunnerBlink> RunnerBlink::instance_;

RunnerBlink* RunnerBlink::Instance() { return instance_.Find(); }

void RunnerBlink::Init() { instance_ = this; }

void RunnerBlink::Start() {
  if (player_options::ReducedMotion()) return;  // a flicker is what reduced motion leaves out
  left_ = seconds;
}

void RunnerBlink::Tick() {
  if (left_ <= 0) return;
  left_ -= world().time().delta;
  if (left_ <= 0 || period <= 0) {
    left_ = 0;
    Show(true);
    return;
  }
  // Off for the first half of each period, counted from the end so she always ends shown.
  Show(std::fmod(left_, period) < period / 2);
}

void RunnerBlink::Disabled() {
  left_ = 0;
  Show(true);
}

void RunnerBlink::Show(bool shown) {
  if (auto* r = model.Get<eng::MeshRenderer>())
    if (r->enabled() != shown) r->SetEnabled(shown);
}

/*
 * Plays a run's effects in two halves: calls such as Coin and Crash place a particle effect and
 * set a countdown, and LateTick turns the countdowns into camera, flash and counter changes. Begin
 * makes the particle objects once, and PlayAt moves them to where they are needed. The shake and
 * the flash count down in real time, the counter's pulse in scaled time. Reduced motion drops the
 * shake and the flash but not the particles.
 */
#include "game/flow/RunFeedback.h"

#include <cmath>

#include "engine/render/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/options/HapticCue.h"
#include "game/options/PlayerOptions.h"
#include "game/player/PlayerScript.h"

eng::InstanceCache<RunFeedback> RunFeedback::instance_;

namespace {
constexpr float kChestHeight = 2.5f;  // world units above the runner's feet
constexpr float kPowerFlashAlpha = 0.3f;  // a power's tint over the screen at its start
}  // namespace

RunFeedback* RunFeedback::Instance() { return instance_.Find(); }

void RunFeedback::Init() { instance_ = this; }

eng::ObjectId RunFeedback::MakeEffect(const char* name, const char* look, double seconds) {
  auto& o = world().Create(name);
  auto& fx = o.Add<eng::ParticleEffect>();
  fx.effect = look;
  fx.duration = seconds;
  return o.id();
}

void RunFeedback::Begin() {
  for (auto& s : sparkles_) s = MakeEffect("Fx Coin Sparkle", "coin_sparkle", 0.45);
  burst_ = MakeEffect("Fx Power Burst", "power_burst", 0.7);
  crash_ = MakeEffect("Fx Crash", "crash", 0.7);
  revive_ = MakeEffect("Fx Revive", "revive", 1.0);
  confetti_ = MakeEffect("Fx New Best", "new_best", 1.3);
}

eng::ParticleEffect* RunFeedback::sparkle(int i) const {
  return i >= 0 && i < kSparkles ? sparkles_[static_cast<size_t>(i)].Get<eng::ParticleEffect>() : nullptr;
}
eng::ParticleEffect* RunFeedback::burst() const { return burst_.Get<eng::ParticleEffect>(); }
eng::ParticleEffect* RunFeedback::crash() const { return crash_.Get<eng::ParticleEffect>(); }
eng::ParticleEffect* RunFeedback::revive() const { return revive_.Get<eng::ParticleEffect>(); }
eng::ParticleEffect* RunFeedback::confetti() const { return confetti_.Get<eng::ParticleEffect>(); }

void RunFeedback::PlayAt(const eng::ObjRef& fx, eng::Vec3 at, eng::Color tint) {
  eng::SceneObject* o = fx.get();
  if (!o) return;
  // Effects travel with the runner: left in the world they would stream past the camera.
  if (PlayerScript* runner = PlayerScript::instance())
    if (o->parentObject() != &runner->object()) o->SetParent(runner->object().id());
  // Set after the parent, so that reparenting cannot shift the effect off its place.
  o->SetPosition(at);
  if (auto* effect = o->Get<eng::ParticleEffect>()) {
    effect->tint = tint;
    effect->density = player_options::ParticleShare();
    effect->Play();
  }
}

eng::Vec3 RunFeedback::RunnerChest() const {
  PlayerScript* runner = PlayerScript::instance();
  return runner ? runner->object().position() + eng::Vec3{0, kChestHeight, 0} : eng::Vec3{};
}

void RunFeedback::Coin(eng::Vec3 at) {
  PlayAt(sparkles_[static_cast<size_t>(nextSparkle_)], at);
  // With four sparkles, coins 1 to 4 each get their own and coin 5 takes the first again.
  nextSparkle_ = (nextSparkle_ + 1) % kSparkles;
  pulseLeft_ = pulseSeconds;
}

void RunFeedback::Power(eng::Vec3 at, eng::Color color) {
  PlayAt(burst_, at, color);
  // A breath of the power's colour over the screen: the burst alone is half hidden behind her.
  StartFlash({color.r, color.g, color.b, kPowerFlashAlpha});
}

void RunFeedback::Crash() {
  PlayAt(crash_, RunnerChest());
  haptic_cue::Crash();
  if (player_options::ReducedMotion()) return;  // no shake, no flash
  shakeLeft_ = shakeSeconds;
  StartFlash(eng::Color{1, 1, 1, 0.75f});
}

void RunFeedback::Revive() {
  PlayAt(revive_, RunnerChest());
  StartFlash(eng::Color::Rgb(0x2EC4B6, 0.5f));
}

// Two units above her chest and six further along the track: for a runner at height 0 and z 100,
// that is height 4.5 and z 106.
void RunFeedback::NewBest() { PlayAt(confetti_, RunnerChest() + eng::Vec3{0, 2, 6}); }

void RunFeedback::StartFlash(eng::Color color) {
  if (player_options::ReducedMotion()) return;  // the screen never flashes
  flashColor_ = color;
  flashLeft_ = flashSeconds;
}

// Fades in a straight line: a crash flash of 0.75 with 0.15 of its 0.3 s left gives 0.375. Testing
// flashSeconds keeps a setting of 0 from becoming the divisor.
float RunFeedback::flashAlpha() const {
  return flashSeconds > 0 && flashLeft_ > 0 ? flashColor_.a * flashLeft_ / flashSeconds : 0;
}

void RunFeedback::LateTick() {
  const float real = static_cast<float>(world().time().unscaledDelta);
  eng::SceneObject& cam = object();

  // The shake: undo last frame's offset unless the chase camera has placed the camera since.
  eng::Vec3 pos = cam.position();
  // The exact comparison works because shakeWritten_ was read back from the camera, not computed.
  // Without the subtraction, a camera left where it was would gather offset upon offset and drift.
  if (pos.x == shakeWritten_.x && pos.y == shakeWritten_.y && pos.z == shakeWritten_.z) pos = pos - shakeApplied_;
  shakeApplied_ = {};
  if (shakeLeft_ > 0) {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - real);
    // Dies away evenly: with 0.175 of 0.35 s left, k is 0.7 * 0.175 / 0.35 = 0.35 units.
    const float k = shakeAmplitude * shakeLeft_ / shakeSeconds;
    const double t = world().time().realTime * 60;
    // The two axes swing at different rates, so the camera does not slide back and forth along one
    // line.
    shakeApplied_ = {k * std::sin(t * 1.7), k * 0.6 * std::cos(t * 2.3), 0};
  }
  pos = pos + shakeApplied_;
  cam.SetPosition(pos);
  shakeWritten_ = cam.position();

  // The flash over the HUD.
  if (flashLeft_ > 0) flashLeft_ = std::max(0.0f, flashLeft_ - real);
  if (HudController* hud = HudController::Instance())
    if (eng::SceneObject* flash = hud->object().FindChild(HudController::kCrashFlashName)) {
      const float a = flashAlpha();
      if (a > 0) {
        if (auto* img = flash->Get<eng::Image>()) img->color = {flashColor_.r, flashColor_.g, flashColor_.b, a};
        if (!flash->activeSelf()) flash->SetActive(true);
      } else if (flash->activeSelf()) {
        flash->SetActive(false);
      }
    }

  // The coin counter's pulse.
  if (GamePlayGUI* gui = GamePlayGUI::Instance())
    if (eng::Text* coins = gui->coinText.get()) {
      float k = 1;
      if (pulseLeft_ > 0) {
        pulseLeft_ = std::max(0.0f, pulseLeft_ - static_cast<float>(world().time().delta));
        // Half a sine wave, up and back: 0.18 s left gives scale 1, 0.09 s gives 1.3, and 0 gives
        // 1 again.
        k = 1 + pulseScale * std::sin(3.14159265f * (1 - pulseLeft_ / pulseSeconds));
      }
      // Written on frames without a pulse as well, so the counter settles at exactly 1; a scale
      // set elsewhere is overwritten.
      coins->object().SetLocalScale({k, k, 1});
    }
}

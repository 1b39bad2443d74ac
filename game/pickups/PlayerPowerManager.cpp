/*
 * Runs the timed powers as flags that other components read. Each Enable method raises its flag,
 * fills its HUD bar and schedules the matching Disable method and a warning; while a flag is up,
 * Tick drains the bar by the frame's share of the duration. The bar is display only: the scheduled
 * operation ends the power, not an empty bar. The jetpack also changes the runner, camera, fog and
 * coin trail, and its end can be put off until the landing is clear. isVantrelRunPower is only
 * read here, to drain its bar.
 */
#include "game/pickups/PlayerPowerManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/GamePlayGUI.h"
#include "game/pickups/RunnerHud.h"
#include "game/pickups/TrackLinks.h"
#include "game/pickups/UpperCoinsScript.h"
#include "game/player/PlayerScript.h"
#include "game/settings/GameSettings.h"
#include "game/store/PowerExtraTime.h"
#include "game/track/LandingCheck.h"

namespace {
// Each name is made in one place, so that registering, scheduling and cancelling an operation
// cannot drift apart in spelling.
const eng::Name& DisableMagnetOp() { static const eng::Name n("DisableMagnet"); return n; }
const eng::Name& DisableDoubleCoinOp() { static const eng::Name n("DisableDoubleCoin"); return n; }
const eng::Name& DisableJetPackOp() { static const eng::Name n("DisableJetPack"); return n; }
const eng::Name& MagnetLowOp() { static const eng::Name n("MagnetRunningOut"); return n; }
const eng::Name& DoubleCoinLowOp() { static const eng::Name n("DoubleCoinRunningOut"); return n; }
const eng::Name& JetPackLowOp() { static const eng::Name n("JetPackRunningOut"); return n; }

// A power's warning, kLowSeconds before it ends; a second pickup re-arms it with the power.
void ArmWarning(eng::Component& c, const eng::Name& op, float duration) {
  // The old warning is cancelled even when no new one follows. A power of 7 seconds warns after 5;
  // one of 2 seconds or less gets no warning.
  c.CancelInvoke(op);
  if (duration > PlayerPowerManager::kLowSeconds) c.Invoke(op, duration - PlayerPowerManager::kLowSeconds);
}

// The Disable methods leave a pending warning in place, so the flag is tested when the warning
// fires.
void Warn(bool stillOn, const char* caption) {
  if (!stillOn) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCue(sound->powerRunningOut, caption);
}

// Seconds before the store's extra time is added; 7 stands in when there is no GameManager, as in
// UpperCoinsScript::Begin.
float BaseDuration() {
  GameManager* gm = GameManager::Instance();
  return gm ? static_cast<float>(gm->powerDuration) : 7.0f;
}

// Prefers the camera the run's manager names and falls back to the world's main one; null when
// there is no world, so callers test the result.
eng::Camera* MainCamera() {
  if (GamePlayManager* gp = GamePlayManager::Instance())
    if (auto* cam = gp->mainCamera.Get<eng::Camera>()) return cam;
  eng::World* w = eng::World::CurrentOrNull();
  return w ? eng::Camera::Main(*w) : nullptr;
}

void SetFog(double start, double end) {
  eng::World* w = eng::World::CurrentOrNull();
  if (eng::RenderSettings* rs = w ? eng::RenderSettings::Find(*w) : nullptr) {
    rs->fogStartDistance = start;
    rs->fogEndDistance = end;
  }
}
// Asks whether ending the flight at this moment would bring the runner down into a fully barred
// row, from her position, her rising and forward speed and gravity. Without a GameManager the
// flight may end.
bool FlightMustGoOn(const PlayerScript& runner) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  const eng::Vec3 at = runner.object().position();
  return runner_track::LandingBarred(at.z, at.y, runner.moveDirection.y, runner.moveDirection.z,
                                     Settings().runnerGravity);
}
}  // namespace

eng::InstanceCache<PlayerPowerManager> PlayerPowerManager::instance_;

PlayerPowerManager::PlayerPowerManager() {
  RegisterOp(DisableMagnetOp(), [this] { DisableMagnet(); });
  RegisterOp(DisableDoubleCoinOp(), [this] { DisableDoubleCoin(); });
  RegisterOp(DisableJetPackOp(), [this] { DisableJetPack(); });
  RegisterOp("DisableMagnetText", [this] { DisableMagnetText(); });
  RegisterOp("Disable2xText", [this] { Disable2xText(); });
  RegisterOp("VantrelHide", [this] { VantrelHide(); });
  RegisterOp(MagnetLowOp(), [this] { Warn(isMagnetEnabled, "Magnet running out"); });
  RegisterOp(DoubleCoinLowOp(), [this] { Warn(isDoubleCoinsEnabled, "2x coins running out"); });
  RegisterOp(JetPackLowOp(), [this] { Warn(isJetpackEnabled, "Jetpack running out"); });
}

PlayerPowerManager* PlayerPowerManager::instance() { return instance_.Find(); }

void PlayerPowerManager::Init() { instance_ = this; }

float PlayerPowerManager::MagnetDuration() const {
  return PowerExtraTime::Read(world().prefs(), PowerExtraTime::kMagnetKey) + BaseDuration();
}
float PlayerPowerManager::DoubleCoinsDuration() const {
  return PowerExtraTime::Read(world().prefs(), PowerExtraTime::kDoubleCoinsKey) + BaseDuration();
}
float PlayerPowerManager::JetPackDuration() const {
  return PowerExtraTime::Read(world().prefs(), PowerExtraTime::kJetpackKey) + BaseDuration();
}

void PlayerPowerManager::Tick() {
  if (isJetpackEnabled) FlyingShowPowerBar();
  if (isMagnetEnabled) MagnetShowPowerBar();
  if (isVantrelRunPower) DoubleTapPowerBar();
  if (isDoubleCoinsEnabled) DoubleCoinsShowPowerBar();
}

namespace {
// The share of a full bar to drain this frame: 0.02 s of an 8 s power is 0.0025, so the bar runs
// out in about the power's duration. A duration of zero or less gives 1, which empties it at once
// and avoids the division.
float Step(float duration) {
  eng::World* w = eng::World::CurrentOrNull();
  double dt = w ? w->time().delta : 0;
  return duration > 0 ? static_cast<float>(dt / duration) : 1.0f;
}
}  // namespace

void PlayerPowerManager::MagnetShowPowerBar() {
  runner_hud::DrainPowerBar(runner_hud::Bar::Magnet, Step(MagnetDuration()));
}
void PlayerPowerManager::DoubleCoinsShowPowerBar() {
  runner_hud::DrainPowerBar(runner_hud::Bar::DoubleCoins, Step(DoubleCoinsDuration()));
}
void PlayerPowerManager::FlyingShowPowerBar() {
  runner_hud::DrainPowerBar(runner_hud::Bar::Flying, Step(JetPackDuration()));
}
// The Vantrel run has its own duration, 10 seconds without a GameManager, and no extra time from
// the store is added here.
void PlayerPowerManager::DoubleTapPowerBar() {
  GameManager* gm = GameManager::Instance();
  runner_hud::DrainVantrelBar(Step(gm ? static_cast<float>(gm->vantrelPowerDuration) : 10.0f));
}

void PlayerPowerManager::EnableMagnet() {
  runner_hud::SetPowerBarFill(runner_hud::Bar::Magnet, 1);
  isMagnetEnabled = true;
  runner_hud::ShowMagnetText(true);
  Invoke("DisableMagnetText", kPowerTextSeconds);
  // Without this a second pickup would be cut short by the first one's end: taken at 0 s and again
  // at 4 s with 7 s each, the magnet must last until 11 s, not 7 s.
  CancelInvoke(DisableMagnetOp());
  Invoke(DisableMagnetOp(), MagnetDuration());
  ArmWarning(*this, MagnetLowOp(), MagnetDuration());
}

void PlayerPowerManager::DisableMagnet() {
  // Lets the spawner bring out the next power pickup.
  runner_track::ClearPowerOnScreen();
  isMagnetEnabled = false;
}

void PlayerPowerManager::EnableDoubleCoin() {
  runner_hud::SetPowerBarFill(runner_hud::Bar::DoubleCoins, 1);
  isDoubleCoinsEnabled = true;
  runner_hud::ShowText2x(true);
  Invoke("Disable2xText", kPowerTextSeconds);
  CancelInvoke(DisableDoubleCoinOp());
  Invoke(DisableDoubleCoinOp(), DoubleCoinsDuration());
  ArmWarning(*this, DoubleCoinLowOp(), DoubleCoinsDuration());
}

// Unlike the end of the magnet or the jetpack, this leaves the spawner's on-screen flag alone.
void PlayerPowerManager::DisableDoubleCoin() { isDoubleCoinsEnabled = false; }

void PlayerPowerManager::EnableJetPack() {
  PlayerScript* runner = PlayerScript::instance();
  if (runner) {
    runner->EndRollForFlight();
    // The normal model gives way to jetPackObject for the flight; VantrelHide swaps them back, so
    // the two must be changed together.
    runner->playerFBX.SetActive(false);
    runner->hasJumpedFromGround = true;
  }
  runner_hud::SetPowerBarFill(runner_hud::Bar::Flying, 1);
  if (runner) {
    runner->speedBoostDueToJetPack = Settings().jetpackSpeedFactor;
    runner->jetPackObject.SetActive(true);
    runner->isJetPackActive = 1;
  }
  // The flight's own view distance and fog; DisableJetPack sets the far clip again by score.
  if (eng::Camera* cam = MainCamera()) cam->farClip = kJetPackFarClip;
  SetFog(kJetPackFogStart, kJetPackFogEnd);
  isJetpackEnabled = true;
  CancelInvoke(DisableJetPackOp());
  Invoke(DisableJetPackOp(), JetPackDuration());
  ArmWarning(*this, JetPackLowOp(), JetPackDuration());
  // The sequence runs on this component, although the trail's component makes it and keeps the
  // list of coins.
  if (UpperCoinsScript* trail = UpperCoinsScript::instance()) StartSequence(trail->CreateJetpackCoins());
}

void PlayerPowerManager::DisableJetPack() {
  // On the way down the runner can change lane but neither jump nor roll, so the flight goes on
  // while she would come down into a row barred in every lane; it ends once the way is open.
  if (isJetpackEnabled)
    if (PlayerScript* r = PlayerScript::instance(); r && FlightMustGoOn(*r)) {
      // Nothing has been changed yet, so the flag, speed and trail stay as they are in flight, and
      // this whole method runs again after the wait.
      Invoke(DisableJetPackOp(), track::kLandingRecheckSeconds);
      return;
    }
  const int score = GamePlayGUI::Instance() ? GamePlayGUI::Instance()->score : 0;
  if (eng::Camera* cam = MainCamera()) {
    // The tests build on each other and the last that holds wins: a score of 7000 sets 200 and
    // then 180, and one of 15000 ends at 160 with the flight's fog.
    if (score > 3000) cam->farClip = 200;
    if (score > 6000) cam->farClip = 180;
    if (score > 14000) {
      cam->farClip = 160;
      SetFog(kJetPackFogStart, kJetPackFogEnd);
    }
  }
  // Only schedules the clearing; the coins stay up for kResetDelay more.
  if (UpperCoinsScript* trail = UpperCoinsScript::instance()) trail->ResetCoins();
  PlayerScript* runner = PlayerScript::instance();
  if (runner) runner->speedBoostDueToJetPack = 1;
  runner_track::ClearPowerOnScreen();
  // Not lowered again in this class. With isJetpackEnabled off, it marks the way down after a
  // flight.
  isJetPackJustTurnedOff = true;
  isJetpackEnabled = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->StopOtherLoop();
  if (runner) runner->isJetPackActive = 0;
  // The model comes back a little later than the flags change, so for that time jetPackObject is
  // still shown.
  Invoke("VantrelHide", kRunnerReturnSeconds);
}

void PlayerPowerManager::DisableMagnetText() { runner_hud::ShowMagnetText(false); }
void PlayerPowerManager::Disable2xText() { runner_hud::ShowText2x(false); }

void PlayerPowerManager::VantrelHide() {
  if (PlayerScript* runner = PlayerScript::instance()) {
    runner->playerFBX.SetActive(true);
    runner->jetPackObject.SetActive(false);
  }
}

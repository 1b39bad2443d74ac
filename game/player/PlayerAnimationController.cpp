/*
 * Puts the runner model back to its run clip, either directly or through the named operation that
 * PlayerScript schedules with a delay. The constructor registers that operation, and Init
 * publishes the component for instance(). Both replay paths leave the model alone outside a played
 * run and during a jetpack flight.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/anim/Animator.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/pickups/RunnerHud.h"

namespace {
const eng::Name& RunClip() {
  static const eng::Name n(meshes::kRunClip);
  return n;
}
}  // namespace

eng::InstanceCache<PlayerAnimationController> PlayerAnimationController::instance_;

PlayerAnimationController::PlayerAnimationController() {
  RegisterOp(kPlayRunAnimation, [this] { PlayRunAnimation(); });
}

PlayerAnimationController* PlayerAnimationController::instance() { return instance_.Find(); }

void PlayerAnimationController::Init() { instance_ = this; }

void PlayerAnimationController::PlayRunAnimation() {
  PlayerScript* runner = PlayerScript::instance();
  // Cleared ahead of the checks below, since a roll must end even when no clip is replayed;
  // PlayerScript then fits the mover back to standing height on its next played Tick.
  if (runner) runner->isRolling = false;
  if (MyGame::gameState != MyGame::GameState::Playing || !runner) return;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (powers && powers->isJetpackEnabled) return;  // the runner model is hidden while flying
  if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(RunClip());
  runner->vantrelFBX.SetActive(false);
  if (!(powers && powers->isVantrelRunPower)) object().SetLocalRotation(eng::Quat::Identity());
}

void PlayerAnimationController::OnVantrelRunDisable() {
  if (MyGame::gameState != MyGame::GameState::Playing) return;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (powers && powers->isJetpackEnabled) return;
  if (PlayerScript* runner = PlayerScript::instance())
    if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(RunClip());
  runner_hud::SetVantrelBarFill(1);
}

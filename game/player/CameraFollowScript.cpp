/*
 * Places the camera from the target's position, using offsets that Init takes from the scene
 * layout. Height passes through two stages: baseHeight is the level to follow, and
 * currentBaseHeight chases it at a limited speed. Sideways movement has the single easing stage in
 * currentXPos.
 */
#include "game/player/CameraFollowScript.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"

void CameraFollowScript::Init() {
  const eng::Vec3 own = object().position();
  height = static_cast<float>(own.y);
  if (eng::SceneObject* t = target.get()) distance = static_cast<float>(own.z - t->position().z);
  currentHeight = height;
}

void CameraFollowScript::LateTick() {
  GameManager* gm = GameManager::Instance();
  eng::SceneObject* t = target.get();
  if (!gm || gm->currentState != ScreenState::HUDController || !t) return;
  const double dt = world().time().delta;
  const eng::Vec3 tp = t->position();
  // The cap at 1 stops a long frame from overshooting: at rate 2, a 0.6 s frame would otherwise
  // give 1.2.
  const float f = std::clamp(horizontalSpeed * static_cast<float>(dt), 0.0f, 1.0f);
  const float tx = static_cast<float>(tp.x);
  const float ty = static_cast<float>(tp.y);

  currentXPos += (tx - currentXPos) * f;
  baseHeight += (ty - baseHeight) * f;

  PlayerPowerManager* powers = PlayerPowerManager::instance();
  PlayerScript* runner = PlayerScript::instance();
  const bool grounded = runner && runner->controller && runner->controller->isGrounded();
  // Overrides the easing above, so the eased height lasts only in the air without the jetpack.
  if (grounded || (powers && powers->isJetpackEnabled)) baseHeight = ty;

  float goal = baseHeight;
  if (powers && powers->isJetPackJustTurnedOff) {
    baseHeight = ty;
    goal = ty;
  }
  // Even a snapped level is approached gradually: a 0.02 s frame allows 1 unit of change.
  const float maxStep = kMaxHeightSpeed * static_cast<float>(dt);
  currentBaseHeight += std::clamp(goal - currentBaseHeight, -maxStep, maxStep);

  // Along the track the camera keeps the runner's double precision, so it never drifts.
  object().SetPosition({currentXPos, currentHeight + currentBaseHeight, tp.z + distance});
}

/*
 * Places the camera behind its target each frame from a smoothed x, a ground level and a fixed z
 * offset. Init turns the scene placement into the offsets that LateTick adds to the target's
 * position. LateTick passes its wanted height through ClearOfGantries and stores the result as its
 * smoothing state, so the next frame continues from where the camera really stands.
 */
#include "game/player/CameraFollowScript.h"

#include <algorithm>

#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/settings/GameSettings.h"
#include "game/track/TrackTags.h"

namespace {
constexpr size_t kGantryRoom = 8;        // signs the lookup has room for without allocating
constexpr double kGantryPassed = 1;      // units past a board's back before the camera is free again
}  // namespace

void CameraFollowScript::Init() {
  const eng::Vec3 own = object().position();
  height = static_cast<float>(own.y);
  if (eng::SceneObject* t = target.get()) distance = static_cast<float>(own.z - t->position().z);
  currentHeight = height;
  placedY_ = height;
  gantries_.reserve(kGantryRoom);
}

void CameraFollowScript::LateTick() {
  GameManager* gm = GameManager::Instance();
  eng::SceneObject* t = target.get();
  if (!gm || gm->currentState != ScreenState::HUDController || !t) return;
  const double dt = world().time().delta;
  const eng::Vec3 tp = t->position();
  // Clamped to 1 so a long frame lands on the target instead of overshooting; at rate 2 and a 0.02
  // s frame, 4% of the gap closes.
  const float f = std::clamp(horizontalSpeed * static_cast<float>(dt), 0.0f, 1.0f);
  const float tx = static_cast<float>(tp.x);
  const float ty = static_cast<float>(tp.y);

  currentXPos += (tx - currentXPos) * f;
  baseHeight += (ty - baseHeight) * f;

  PlayerPowerManager* powers = PlayerPowerManager::instance();
  PlayerScript* runner = PlayerScript::instance();
  const bool grounded = runner && runner->controller && runner->controller->isGrounded();
  // On the ground or in flight this overrides the easing above, which therefore only shapes jumps
  // and falls.
  if (grounded || (powers && powers->isJetpackEnabled)) baseHeight = ty;

  float goal = baseHeight;
  if (powers && powers->isJetPackJustTurnedOff) {
    baseHeight = ty;
    goal = ty;
  }
  const float maxStep = kMaxHeightSpeed * static_cast<float>(dt);
  currentBaseHeight += std::clamp(goal - currentBaseHeight, -maxStep, maxStep);

  // Along the track the camera keeps the runner's double precision, so it never drifts.
  const double z = tp.z + distance;
  const float y = ClearOfGantries(currentHeight + currentBaseHeight, z, maxStep);
  // Keeps the height actually used; otherwise a change held back by a sign would build up and be
  // released in one jump.
  currentBaseHeight = y - currentHeight;
  placedY_ = y;
  object().SetPosition({currentXPos, y, z});
  const float flight =
      Settings().flightCeiling > 0 ? std::clamp(currentBaseHeight / Settings().flightCeiling, 0.0f, 1.0f) : 0;
  object().SetRotation(eng::Quat::Euler(groundPitch + (flightPitch - groundPitch) * flight, 0, 0));
}

float CameraFollowScript::ClearOfGantries(float want, double camZ, float maxStep) {
  using namespace meshes;
  static const eng::Name kTag(track::kGantryTag);
  world().FindAllWithTag(kTag, gantries_);
  // The side is chosen by the last placed height, not the wanted one, so a sudden change of goal
  // can't carry the camera through a board.
  const float from = placedY_;
  float y = want;
  for (eng::ObjectId id : gantries_) {
    const eng::SceneObject* g = world().Get(id);
    if (!g) continue;
    const eng::Vec3 at = g->position();
    if (at.z + kGantryBoardDepth / 2 + kGantryPassed < camZ || at.z - camZ > kGantryLookAhead) continue;
    const float lo = static_cast<float>(at.y + kGantryBoardBottom - kGantryClearBelow);
    const float hi = static_cast<float>(at.y + kGantryBoardTop + kGantryClearAbove);
    if (from <= lo) {
      y = std::min(y, lo);
    } else if (from >= hi) {
      y = std::max(y, hi);
    } else if (from - lo < hi - from) {
      // With lo 10, hi 20, from 13 and a step of 1, the camera is held to 12 or lower.
      y = std::min(y, std::max(lo, from - maxStep));
    } else {
      y = std::max(y, std::min(hi, from + maxStep));
    }
  }
  return y;
}

/*
 * Casts a ray forward from the runner on each frame of a run and plays the horn cue when it meets
 * a train not yet announced. The reach grows with her speed, so the warning time stays about the
 * same.
 */
#include "game/audio/TrainHorn.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/player/PlayerScript.h"
#include "game/track/TrackTags.h"

namespace {

// The train whose part `o` is: its root holds a front tagged as a train's.
eng::SceneObject* TrainOf(eng::SceneObject* o) {
  static const eng::Name kTrain(track::kTrainTag);
  eng::SceneObject* root = o ? o->parentObject() : nullptr;
  if (!root) return nullptr;
  // The tag sits on one child, while the ray may hit a sibling part, so all children of the hit
  // object's parent are searched.
  for (eng::ObjectId id : root->children())
    if (eng::SceneObject* c = o->world().Get(id); c && c->tag() == kTrain) return root;
  return nullptr;
}

}  // namespace

void TrainHorn::Tick() {
  if (MyGame::gameState != MyGame::GameState::Playing) return;
  GameManager* gm = GameManager::Instance();
  PlayerScript* runner = PlayerScript::instance();
  if (!gm || gm->currentState != ScreenState::HUDController || !runner) return;
  // At speed 10 with 1.6 seconds the ray reaches 16 units; standing still or moving backwards
  // gives 0 and no look.
  const double ahead = std::max(0.0, runner->ForwardSpeed()) * warnSeconds;
  if (ahead <= 0) return;
  const eng::Vec3 from = runner->object().position() + eng::Vec3{0, eyeHeight, 0};
  eng::RaycastHit hit;
  if (!world().physics().Raycast(from, {0, 0, 1}, ahead, hit, eng::kAllLayers, /*includeTriggers=*/false)) return;
  eng::SceneObject* train = TrainOf(world().Get(hit.object));
  if (!train || train->id() == lastTrain_) return;
  lastTrain_ = train->id();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCue(sound->trainHorn, kCaption);
}

/*
 * Gathers the numbers the runner model moves by from the live play scene: singletons and settings
 * give the speeds, gravities and body sizes, and obstacle shapes come from temporary copies of
 * pool templates. ReadMotion asks VolumesOf for one kind at a time; VolumesOf builds the copy,
 * turns its colliders into plain boxes with a role, and destroys it. The result holds plain
 * values, so it does not follow later changes in the scene.
 */
#include "game/autopilot/RunnerMotion.h"

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RampCollider.h"
#include "game/autopilot/Course.h"
#include "game/flow/GameManager.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"
#include "game/settings/GameSettings.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackTags.h"

namespace pilot {

namespace {

// Every collider under a fresh copy of the pool's first template, relative to its root.
std::vector<Volume> VolumesOf(eng::World& w, const eng::Ref<ObjectPooling>& pool) {
  std::vector<Volume> out;
  ObjectPooling* p = pool.get();
  if (!p || p->objectToPool.empty()) return out;
  const eng::ObjectId id = w.Instantiate(p->objectToPool.front(), {}, false);
  eng::SceneObject* root = w.Get(id);
  if (!root) return out;
  // With the root at the origin, the bounds taken from each pose come out as offsets that can be
  // added to an obstacle's z and its lane's x.
  root->SetPosition({0, 0, 0});
  const eng::Name trainTag(track::kTrainTag), smallTag(track::kSmallBarricadeTag);
  const eng::Name largeTag(track::kLargeBarricadeTag), sideTag(track::kSideWallTag);
  std::function<void(eng::SceneObject&)> walk = [&](eng::SceneObject& o) {
    const eng::WorldPose pose = eng::WorldPose::Of(o);
    eng::ColliderShape shape;
    bool trigger = false, found = false;
    if (auto* box = o.Get<eng::BoxCollider>()) {
      shape = box->ShapeAt(pose);
      trigger = box->isTrigger;
      found = true;
    } else if (auto* ramp = o.Get<eng::RampCollider>()) {
      shape = ramp->ShapeAt(pose);
      trigger = ramp->isTrigger;
      found = true;
    }
    if (found) {
      Volume v;
      const eng::Aabb& b = shape.bounds;
      v.x0 = b.min.x, v.x1 = b.max.x, v.y0 = b.min.y, v.y1 = b.max.y, v.z0 = b.min.z, v.z1 = b.max.z;
      bool keep = true;
      // A collider that is no trigger blocks whatever its tag; a trigger counts by its tag, and
      // one with none of the four tags is dropped.
      if (!trigger) {
        v.role = shape.kind == eng::ShapeKind::Ramp ? Role::Ramp : Role::Solid;
      } else if (o.tag() == trainTag || o.tag() == smallTag) {
        v.role = Role::Crash;
      } else if (o.tag() == largeTag) {
        v.role = Role::CrashUnlessRolling;
      } else if (o.tag() == sideTag) {
        v.role = Role::Side;
      } else {
        keep = false;  // coins' helpers and the like
      }
      if (keep) out.push_back(v);
    }
    for (eng::ObjectId c : o.children())
      if (eng::SceneObject* child = w.Get(c)) walk(*child);
  };
  walk(*root);
  w.Destroy(id);
  return out;
}

}  // namespace

Motion ReadMotion(eng::World& w) {
  Motion m;
  GameManager* gm = GameManager::Instance();
  PlayerScript* runner = PlayerScript::instance();
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  // The default Motion has empty shapes, which WayPilot::Prepare takes as not ready, so it reads
  // again on its next call.
  if (!gm || !runner || !pools) return m;
  for (size_t i = 0; i < 3; ++i) m.lanes[i] = gm->lanePositions[i];
  m.laneSpeed = Settings().laneChangeSpeed;
  m.jumpSpeed = Settings().jumpSpeed;
  m.gravity = Settings().runnerGravity;
  m.slamGravity = PlayerScript::kSlamGravity;
  m.terminalFall = PlayerScript::kTerminalFallSpeed;
  m.ceiling = Settings().flightCeiling;
  m.jetpackBoost = Settings().jetpackSpeedFactor;
  m.jetpackRise = PlayerScript::kJetpackRise;
  m.rollSeconds = PlayerScript::kRollSeconds;
  m.laneChangeRunSeconds = PlayerScript::kLaneChangeRunSeconds;
  m.standHeight = runner->standingHeight;
  m.rollHeight = runner->rollingHeight;
  if (eng::CharacterMover* mover = runner->controller.get()) {
    m.halfWidth = mover->radius;
    m.stepOffset = mover->stepOffset;
  }
  m.speeds = {Settings().startSpeed, GamePlayGUI::kStep1Speed, GamePlayGUI::kStep2Speed, GamePlayGUI::kStep3Speed};
  for (auto& speed : m.speeds) speed *= runner->paceScale;  // a relaxed run's pace
  // The red train's volumes also stand for green trains, which ScanTrack files under Kind::Train,
  // so the model relies on both having matching colliders.
  m.shapes[static_cast<size_t>(Kind::Train)] = VolumesOf(w, pools->redTrainPool);
  m.shapes[static_cast<size_t>(Kind::Slant)] = VolumesOf(w, pools->slantTrainPool);
  m.shapes[static_cast<size_t>(Kind::SmallBar)] = VolumesOf(w, pools->smallBarricadePool);
  m.shapes[static_cast<size_t>(Kind::LargeBar)] = VolumesOf(w, pools->largeBarricadePool);
  // ScanTrack uses this to keep obstacles she is still beside: with longest 45, one at z 100 stays
  // in the course until the scan's start passes 145.
  for (const auto& kind : m.shapes)
    for (const Volume& v : kind) m.longest = std::max(m.longest, v.z1);
  return m;
}

}  // namespace pilot

/*
 * Chooses the autopilot's next gesture by rebuilding the present moment inside the runner model
 * and searching ahead from it. Prepare must succeed once first; Decide then reads the runner,
 * files nearby obstacles into the course, runs the model forward to when a swipe would act, and
 * searches from there. The caller reports gestures through Sent, because the roll end kept there
 * is what the next Decide plans with.
 */
#include "game/autopilot/WayPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackQueries.h"

namespace {

constexpr size_t kMaxObstacles = 256;

}  // namespace

// The table gets 32768 slots, and Remember stops adding at half of them, so one decision can hold
// 16384 states.
WayPilot::WayPilot() : search_(size_t{1} << 15, 60 * 8) { course_.Reserve(kMaxObstacles); }

bool WayPilot::Prepare(eng::World& w) {
  if (ready_) return true;
  if (!PlayerScript::instance() || !ObjectPoolingManager::instance() || !GameManager::Instance()) return false;
  motion_ = pilot::ReadMotion(w);
  // A kind without volumes could not be met as an obstacle by the model, so the pilot stays not
  // ready and the next call reads everything again.
  for (const auto& shapes : motion_.shapes)
    if (shapes.empty()) return false;
  ready_ = true;
  return true;
}

void WayPilot::ScanTrack(double fromZ) {
  course_.Clear();
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  if (!pools) return;
  auto add = [&](const eng::Ref<ObjectPooling>& pool, pilot::Kind kind) {
    ObjectPooling* p = pool.get();
    if (!p) return;
    for (eng::ObjectId id : p->objectArrayList) {
      eng::SceneObject* o = p->world().Get(id);
      if (!o || !o->activeInHierarchy()) continue;
      const eng::Vec3 at = o->position();
      if (at.z + motion_.longest < fromZ || at.z > fromZ + kHorizon + 60) continue;
      if (course_.obstacles().size() >= kMaxObstacles) return;
      course_.Add({kind, track::NearestLane(at.x), at.z});
    }
  };
  add(pools->redTrainPool, pilot::Kind::Train);
  add(pools->greenTrainPool, pilot::Kind::Train);
  add(pools->slantTrainPool, pilot::Kind::Slant);
  add(pools->smallBarricadePool, pilot::Kind::SmallBar);
  add(pools->largeBarricadePool, pilot::Kind::LargeBar);
  course_.Finish();
}

pilot::RunnerState WayPilot::Now(const PlayerScript& runner, int64_t frame) const {
  pilot::RunnerState s;
  const eng::Vec3 p = runner.object().position();
  s.z = p.z;
  s.x = p.x;
  s.y = p.y;
  s.vy = runner.moveDirection.y;
  s.vz = runner.moveDirection.z;
  s.lane = static_cast<int8_t>(std::clamp(runner.currentLane, 0, 2));
  s.prevLane = static_cast<int8_t>(std::clamp(runner.previousLane, 0, 2));
  s.rolling = runner.isRolling;
  // The roll's end is a call the runner has pending; the last roll sent says when it comes.
  if (s.rolling) s.rollEndIn = static_cast<int16_t>(std::max<int64_t>(0, rollEndFrame_ - frame));
  s.slam = runner.gravity == PlayerScript::kSlamGravity;
  s.jumped = runner.hasJumpedFromGround;
  s.grounded = runner.controller && runner.controller->isGrounded();
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  s.descending = powers && powers->isJetPackJustTurnedOff;
  s.jumpJustPressed = runner.jumpJustPressed;
  return s;
}

pilot::Gesture WayPilot::Decide(const PlayerScript& runner, int64_t frame, bool& found) {
  found = false;
  if (!ready_) return pilot::Gesture::None;
  const double speed = runner.speed;
  pilot::RunnerState s = Now(runner, frame);
  ScanTrack(s.z - motion_.halfWidth - 1);
  pilot::RunnerModel model(motion_, course_);
  // Where she will be when a swipe sent now takes effect.
  for (int k = 0; k < kSwipeFrames; ++k)
    if (model.Step(s, speed) != pilot::Fault::None) return pilot::Gesture::None;
  // Six seconds of frames: to cover the 130 units she must average about 21.7 units/s, and below
  // that the furthest try gives the answer.
  pilot::SearchLimits limits;
  limits.maxFrames = 60 * 6;
  limits.maxStates = kStateBudget;
  const pilot::Way& way = search_.Find(model, s, speed, s.z + kHorizon, limits);
  lastStart_ = s;
  lastFrame_ = frame;
  // From here `found` means that a search ran, not that it reached the goal. It stays false when
  // the frames before the swipe already meet a fault.
  found = true;
  // No way in the budget: the start of the try that got furthest, the best the model knows.
  if (!way.found) return way.furthestFirst;
  // A first gesture at frame 12, say, means wait: nothing is sent now, and a later call plans
  // afresh.
  if (way.gestures.empty() || way.gestures.front().frame != 0) return pilot::Gesture::None;
  return way.gestures.front().gesture;
}

void WayPilot::Sent(pilot::Gesture g, int64_t frame) {
  if (!ready_) return;
  const int64_t effect = frame + kSwipeFrames;
  const int64_t roll = static_cast<int64_t>(std::lround(motion_.rollSeconds / motion_.dt));
  const int64_t laneEnd = static_cast<int64_t>(std::lround(motion_.laneChangeRunSeconds / motion_.dt));
  switch (g) {
    case pilot::Gesture::Down: rollEndFrame_ = effect + roll; break;
    case pilot::Gesture::Left:
    case pilot::Gesture::Right:
      // Shortens a roll still running when the swipe acts, and never lengthens it. If a roll took
      // 60 frames and a lane change 12, Down at 500 would end at 562; Left at 510 acts at 512 and
      // brings the end to 524.
      if (rollEndFrame_ > effect) rollEndFrame_ = std::min(rollEndFrame_, effect + laneEnd);
      break;
    default: break;
  }
}

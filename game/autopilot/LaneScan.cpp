/*
 * Builds a per-lane picture of trains and barricades from the live object pools. ScanPools empties
 * the lanes, adds what is active and near enough, then has Finish sort and merge it, so that
 * SpanAt and other readers see ordered, joined spans. Readers must stay within the counts, because
 * slots past them keep old data.
 */
#include "game/autopilot/LaneScan.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackLayout.h"
#include "game/track/TrackQueries.h"

void LaneScan::Clear() {
  for (Lane& l : lanes_) {
    l.trainCount = 0;
    l.barCount = 0;
  }
}

void LaneScan::AddTrain(int lane, double frontZ, double length, bool ramp) {
  if (lane < 0 || lane >= kLanes) return;
  Lane& l = lanes_[static_cast<size_t>(lane)];
  // A full lane drops the newcomer in order of adding, not by distance, since sorting comes later.
  if (l.trainCount >= kMaxPerLane) return;
  l.trains[static_cast<size_t>(l.trainCount++)] = {frontZ, frontZ + length, ramp};
}

void LaneScan::AddBarricade(int lane, double z, bool large) {
  if (lane < 0 || lane >= kLanes) return;
  Lane& l = lanes_[static_cast<size_t>(lane)];
  if (l.barCount >= kMaxPerLane) return;
  l.bars[static_cast<size_t>(l.barCount++)] = {z, large};
}

void LaneScan::Finish() {
  for (Lane& l : lanes_) {
    auto tb = l.trains.begin();
    std::sort(tb, tb + l.trainCount, [](const TrainSpan& a, const TrainSpan& b) { return a.start < b.start; });
    // Merges in place: the write index never passes the read index, so no unread span is
    // overwritten.
    int merged = 0;
    for (int i = 0; i < l.trainCount; ++i) {
      const TrainSpan& s = l.trains[static_cast<size_t>(i)];
      // With a gap of 3, spans 100 to 120 and 122 to 140 become 100 to 140. The first span's ramp
      // flag stays, so a ramp further back does not make the whole climbable.
      if (merged > 0 && s.start <= l.trains[static_cast<size_t>(merged - 1)].end + kMergeGap) {
        TrainSpan& last = l.trains[static_cast<size_t>(merged - 1)];
        last.end = std::max(last.end, s.end);
      } else {
        l.trains[static_cast<size_t>(merged++)] = s;
      }
    }
    l.trainCount = merged;
    auto bb = l.bars.begin();
    std::sort(bb, bb + l.barCount, [](const Barricade& a, const Barricade& b) { return a.z < b.z; });
  }
}

const LaneScan::TrainSpan* LaneScan::SpanAt(int lane, double z) const {
  if (lane < 0 || lane >= kLanes) return nullptr;
  const Lane& l = lanes_[static_cast<size_t>(lane)];
  for (int i = 0; i < l.trainCount; ++i) {
    const TrainSpan& s = l.trains[static_cast<size_t>(i)];
    if (z >= s.start && z <= s.end) return &s;
  }
  return nullptr;
}

namespace {

template <class Fn>
void ForActive(const eng::Ref<ObjectPooling>& pool, Fn&& fn) {
  ObjectPooling* p = pool.get();
  if (!p) return;
  eng::World& w = p->world();
  for (eng::ObjectId id : p->objectArrayList)
    if (eng::SceneObject* o = w.Get(id))
      if (o->activeInHierarchy()) fn(o->position());
}

}  // namespace

void LaneScan::ScanPools(double fromZ) {
  Clear();
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  GameManager* gm = GameManager::Instance();
  // The lanes are already cleared, so this leaves an empty scan rather than the last one.
  if (!pools || !gm) return;
  auto train = [&](bool ramp) {
    // The ramp flag is copied because the outer call has returned by the time this runs.
    return [&, ramp](const eng::Vec3& p) {
      // A train is kept while its back is at or past fromZ, even if its front is behind; a
      // barricade goes by its centre.
      if (p.z + track::kTrainLength >= fromZ) AddTrain(track::NearestLane(p.x), p.z, track::kTrainLength, ramp);
    };
  };
  ForActive(pools->redTrainPool, train(false));
  ForActive(pools->greenTrainPool, train(false));
  ForActive(pools->slantTrainPool, train(true));
  ForActive(pools->smallBarricadePool, [&](const eng::Vec3& p) {
    if (p.z >= fromZ) AddBarricade(track::NearestLane(p.x), p.z, false);
  });
  ForActive(pools->largeBarricadePool, [&](const eng::Vec3& p) {
    if (p.z >= fromZ) AddBarricade(track::NearestLane(p.x), p.z, true);
  });
  Finish();
}

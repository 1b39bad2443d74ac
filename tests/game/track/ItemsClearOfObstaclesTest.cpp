// No coin, pickup or letter stays inside a train or a barricade: whatever a coin row, a pickup
// or a letter is laid into is cleared by the obstacle's hurdle before the next frame is drawn.
// Checked over a long seeded autopilot run, every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "fairness/lib/PilotSession.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackTags.h"

namespace {

// The world shapes of the colliders on an object and below it.
void Shapes(eng::World& w, eng::SceneObject& o, bool solidsOnly, std::vector<eng::ColliderShape>& out) {
  if (auto* box = o.Get<eng::BoxCollider>(); box && box->enabled() && (!solidsOnly || !box->isTrigger))
    out.push_back(box->WorldShape());
  if (auto* sphere = o.Get<eng::SphereCollider>(); sphere && sphere->enabled()) out.push_back(sphere->WorldShape());
  for (eng::ObjectId c : o.children())
    if (eng::SceneObject* child = w.Get(c)) Shapes(w, *child, solidsOnly, out);
}

// Items overlapping an obstacle now, by object id, with a line saying what and where.
std::unordered_map<uint32_t, std::string> Inside(eng::World& w) {
  std::unordered_map<uint32_t, std::string> out;
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  if (!pools) return out;
  std::vector<eng::ColliderShape> obstacles;
  // Trains by their solid bodies, barricades by their volumes.
  for (const eng::Ref<ObjectPooling>* pool :
       {&pools->redTrainPool, &pools->greenTrainPool, &pools->slantTrainPool, &pools->smallBarricadePool,
        &pools->largeBarricadePool}) {
    const bool trains = pool == &pools->redTrainPool || pool == &pools->greenTrainPool || pool == &pools->slantTrainPool;
    for (eng::ObjectId id : (*pool)->objectArrayList)
      if (eng::SceneObject* o = w.Get(id); o && o->activeInHierarchy()) Shapes(w, *o, trains, obstacles);
  }
  std::vector<eng::ObjectId> items;
  std::vector<eng::ColliderShape> shapes;
  for (const char* tag : {track::kCoinTag, track::kMagnetTag, track::kDoubleCoinTag, track::kJetpackTag, track::kLetterTag}) {
    items.clear();
    w.FindAllWithTag(eng::Name(tag), items);
    for (eng::ObjectId id : items) {
      eng::SceneObject* o = w.Get(id);
      if (!o || !o->activeInHierarchy()) continue;
      shapes.clear();
      Shapes(w, *o, false, shapes);
      for (const eng::ColliderShape& s : shapes)
        for (const eng::ColliderShape& ob : obstacles)
          if (s.Overlaps(ob)) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s at x %.1f z %.1f", tag, o->position().x, o->position().z);
            out[id.index] = buf;
          }
    }
  }
  return out;
}

}  // namespace

TEST(ItemsClearOfObstaclesTest, NoCoinPickupOrLetterStaysInsideAnObstacleOverALongRun) {
  std::unordered_map<uint32_t, std::string> before;
  int laidInside = 0;  // met inside once: laid there and cleared at the next step
  std::vector<std::string> stayed;
  fairness::RunPilotSession(6, 240, -1, [&](eng::World& w) {
    std::unordered_map<uint32_t, std::string> now = Inside(w);
    for (const auto& [id, what] : now) {
      if (before.count(id)) {
        if (stayed.size() < 10) stayed.push_back(what + " at " + std::to_string(w.time().time) + " s");
      } else {
        laidInside += 1;
      }
    }
    before = std::move(now);
  });
  std::string list;
  for (const std::string& s : stayed) list += "\n  " + s;
  EXPECT_TRUE(stayed.empty()) << stayed.size() << " stayed inside an obstacle for more than a frame:" << list;
  // Items are laid into obstacles (a coin row just past a train's front in its lane, a pickup
  // placed over a train): the check meets them, and each is gone a frame later.
  EXPECT_GT(laidInside, 0);
}

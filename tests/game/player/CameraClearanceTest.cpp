// The chase camera in the real play scene is never inside a train, a ramp, a barricade or the sign
// over the track: over long seeded autopilot sessions at every run speed, with jetpack flights,
// crashes, revives and play again, the camera's near plane stays outside every box on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RampCollider.h"
#include "engine/render/Camera.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/CameraFollowScript.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "game/track/TrackTags.h"
#include "support/SessionStirrer.h"

using namespace eng;

namespace {

constexpr double kWidestAspect = 1.0;  // wider than any portrait screen the game is shown on

bool BelowRunner(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parentObject())
    if (p->tag() == Name("Player")) return true;
  return false;
}

// The box from the camera to its near plane, world space.
Aabb NearPlaneBox(const Camera& cam) {
  const SceneObject& o = cam.object();
  const double n = cam.nearClip;
  const double h = n * std::tan(cam.fieldOfView * M_PI / 360);
  const double w = h * kWidestAspect;
  Aabb box{o.position(), o.position()};
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      const Vec3 p = o.position() + o.rotation().Rotate({sx * w, sy * h, n});
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
  return box;
}

bool Overlap(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y && a.min.z < b.max.z &&
         a.max.z > b.min.z;
}

// The board of a sign over the track.
Aabb GantryBoard(const SceneObject& g) {
  using namespace meshes;
  const Vec3 at = g.position();
  return {{at.x - kGantryBoardWidth / 2, at.y + kGantryBoardBottom, at.z - kGantryBoardDepth / 2},
          {at.x + kGantryBoardWidth / 2, at.y + kGantryBoardTop, at.z + kGantryBoardDepth / 2}};
}

// What the camera's near plane overlaps this frame: a line naming it, or empty.
std::string InsideOf(World& w) {
  Camera* cam = Camera::Main(w);
  if (!cam) return {};
  const Aabb near = NearPlaneBox(*cam);
  std::string hit;
  w.ForEachObject([&](const SceneObject& o) {
    if (!hit.empty() || !o.activeInHierarchy() || BelowRunner(o)) return;
    Aabb box;
    if (auto* b = o.Get<BoxCollider>(); b && b->IsActiveAndEnabled())
      box = b->WorldShape().bounds;
    else if (auto* r = o.Get<RampCollider>(); r && r->IsActiveAndEnabled())
      box = r->WorldShape().bounds;
    else if (o.tag() == Name(track::kGantryTag))
      box = GantryBoard(o);
    else
      return;
    if (Overlap(near, box)) {
      std::ostringstream s;
      s << o.name() << " at z " << o.position().z << "; camera at (" << cam->object().position().x << ", "
        << cam->object().position().y << ", " << cam->object().position().z << ")";
      hit = s.str();
    }
  });
  return hit;
}

struct Session {
  explicit Session(uint64_t seed) : world(WorldConfig{.seed = seed}) {
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(world);
    autopilot::AddSessionObjects(world, true);
    autopilot::QuickStart(world);
  }
  ~Session() { MyGame::gameState = MyGame::GameState::None; }
  World world;
};

// The run's speed steps, and the start speed.
constexpr float kSpeeds[] = {40, 47, 50, 52};

TEST(CameraClearanceTest, OnLongAutopilotSessionsAtEverySpeedTheCameraIsNeverInsideAnything) {
  for (float speed : kSpeeds) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    Session s(11 + static_cast<uint64_t>(speed));
    int flightFrames = 0, gantriesPassed = 0, problems = 0;
    std::vector<ObjectId> gantries;
    for (int frame = 0; frame < 150 * 60; ++frame) {
      if (PlayerScript* runner = PlayerScript::instance()) runner->speed = speed;
      testsupport::StirAutopilotSession(frame);
      s.world.Step(1.0 / 60);
      if (PlayerPowerManager* p = PlayerPowerManager::instance(); p && p->isJetpackEnabled) ++flightFrames;
      if (Camera* cam = Camera::Main(s.world)) {
        s.world.FindAllWithTag(Name(track::kGantryTag), gantries);
        for (ObjectId id : gantries)
          if (std::abs(s.world.Get(id)->position().z - cam->object().position().z) < 0.5) ++gantriesPassed;
      }
      const std::string inside = InsideOf(s.world);
      if (!inside.empty() && problems++ < 5) ADD_FAILURE() << "frame " << frame << ": inside " << inside;
    }
    RunRecorder* rec = RunRecorder::instance();
    ASSERT_NE(rec, nullptr);
    EXPECT_GT(flightFrames, 0) << "jetpack flights were flown";
    EXPECT_GT(gantriesPassed, 0) << "signs were passed";
    EXPECT_GT(rec->crashes(), 0);
    EXPECT_GT(rec->revives(), 0);
    std::cout << "speed " << speed << ": " << rec->SummaryLine() << ", flight frames " << flightFrames << "\n";
  }
}

// A flight that takes off just before a sign, at any distance from it: the camera waits under the
// board, passes it, then rises to the flight's height.
TEST(CameraClearanceTest, AFlightTakingOffBeforeASignPassesUnderItThenRises) {
  for (double ahead = 0; ahead <= 40; ahead += 4) {
    SCOPED_TRACE(testing::Message() << "sign " << ahead << " units ahead of the camera");
    Session s(3);
    for (int i = 0; i < 30; ++i) s.world.Step(1.0 / 60);  // the track laid
    PlayerScript& runner = *PlayerScript::instance();
    SceneObject& cam = Camera::Main(s.world)->object();
    SceneObject* sign = s.world.FindWithTag(Name(track::kGantryTag));
    ASSERT_NE(sign, nullptr);
    sign->SetPosition({0, 0, cam.position().z + ahead});
    PlayerPowerManager::instance()->EnableJetPack();
    double highest = 0;
    for (int i = 0; i < 120; ++i) {
      s.world.Step(1.0 / 60);
      const std::string inside = InsideOf(s.world);
      ASSERT_TRUE(inside.empty()) << "frame " << i << ": inside " << inside;
      highest = std::max(highest, cam.position().y);
    }
    EXPECT_GT(runner.object().position().y, 25) << "flying";
    EXPECT_GT(highest, meshes::kGantryBoardTop + CameraFollowScript::kGantryClearAbove) << "the camera came up with her";
  }
}

}  // namespace

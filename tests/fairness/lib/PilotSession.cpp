/*
 * Plays the game on autopilot at 60 steps a second and, after each step, reads its singletons and
 * static state to note blocks laid and crashes met. Blocks are collected as they appear, so that a
 * later crash can be matched to one by z. The world lives in an inner scope with coin revives
 * switched off around it, and the shared state is put back at the end, so sessions must run one
 * after another.
 */
#include "fairness/lib/PilotSession.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/flow/MyGame.h"
#include "game/flow/GameManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameSettings.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackLayout.h"

namespace fairness {

namespace {

// Holds a copy of the block's root z and name, so an entry stays readable after its object is
// gone.
struct Placed {
  double rootZ;
  std::string name;
};

// The obstacle nearest the runner's box, as text.
std::string Nearest(const eng::Vec3& at) {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  if (!pools) return "?";
  std::string best = "nothing near";
  double bestD = 1e18;
  auto look = [&](const eng::Ref<ObjectPooling>& pool, const char* what, double length) {
    ObjectPooling* p = pool.get();
    if (!p) return;
    for (eng::ObjectId id : p->objectArrayList) {
      eng::SceneObject* o = p->world().Get(id);
      if (!o || !o->activeInHierarchy()) continue;
      const eng::Vec3 q = o->position();
      // Anything more than 5 units to the side is skipped, however close it is along z.
      if (std::fabs(q.x - at.x) > 5) continue;
      // An obstacle reaches from its own z to z + length, and the distance is 0 inside that span.
      // A barricade has length 0 here: at z 100 it is 3 away from a runner at 97 and 4 away from
      // one at 104.
      const double d = at.z < q.z ? q.z - at.z : (at.z > q.z + length ? at.z - q.z - length : 0);
      if (d < bestD) {
        bestD = d;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s at z %.1f x %.0f", what, q.z, q.x);
        best = buf;
      }
    }
  };
  look(pools->redTrainPool, "train", track::kTrainLength);
  look(pools->greenTrainPool, "train", track::kTrainLength);
  look(pools->slantTrainPool, "slanted train", track::kTrainLength);
  look(pools->smallBarricadePool, "small barricade", 0);
  look(pools->largeBarricadePool, "large barricade", 0);
  return best;
}

}  // namespace

SessionResult RunPilotSession(uint64_t seed, double seconds, double traceFrom,
                              const std::function<void(eng::World&)>& eachFrame) {
  SessionResult result;
  GameSettings& settings = Settings();
  const bool revives = settings.autopilotCoinRevives;
  settings.autopilotCoinRevives = false;
  {
    eng::World w(eng::WorldConfig{.seed = seed});
    // The state is static, so a session run earlier in this process could have left another value
    // here.
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(w);
    autopilot::AddSessionObjects(w, true);
    autopilot::QuickStart(w);
    std::vector<Placed> placed;
    BlockManager* manager = nullptr;
    int generated = 0;
    MyGame::GameState last = MyGame::gameState;
    const long frames = std::lround(seconds * 60);
    for (long f = 0; f < frames; ++f) {
      w.Step(1.0 / 60);
      if (eachFrame) eachFrame(w);
      BlockManager* bm = BlockManager::instance();
      // Blocks noted under another manager belong to another track and could give a crash the
      // wrong name.
      if (bm != manager) {
        manager = bm;
        generated = 0;
        placed.clear();
      }
      if (bm && bm->blocksGenerated() != generated) {
        generated = bm->blocksGenerated();
        if (eng::SceneObject* b = bm->tempBlock.get()) placed.push_back({b->position().z, b->name()});
      }
      // Step f ends at (f + 1) / 60 s, so a trace from 1.5 starts with f = 89; a negative value
      // turns it off.
      if (traceFrom >= 0 && (f + 1) / 60.0 >= traceFrom)
        if (PlayerScript* runner = PlayerScript::instance()) {
          const eng::Vec3 p = runner->object().position();
          PlayerPowerManager* powers = PlayerPowerManager::instance();
          Autopilot* pilot = Autopilot::instance();
          std::printf("t=%.3f z=%.2f x=%.2f y=%.2f vy=%.1f vz=%.1f lane=%d roll=%d fly=%d down=%d g=%d swipes=%d near: %s\n",
                      (f + 1) / 60.0, p.z, p.x, p.y, runner->moveDirection.y, runner->moveDirection.z,
                      runner->currentLane, runner->isRolling, powers && powers->isJetpackEnabled,
                      powers && powers->isJetPackJustTurnedOff, pilot ? static_cast<int>(pilot->lastGesture()) : -1,
                      pilot ? pilot->swipesSent() : 0, Nearest(p).c_str());
        }
      const MyGame::GameState now = MyGame::gameState;
      // Only the change into GameOver counts, so a state that lasts many frames still gives one
      // row.
      if (now == MyGame::GameState::GameOver && last != now) {
        CrashRow row;
        row.seed = seed;
        row.seconds = static_cast<double>(f + 1) / 60;
        if (PlayerScript* runner = PlayerScript::instance()) {
          const eng::Vec3 p = runner->object().position();
          row.z = p.z;
          row.speed = runner->speed;
          // The last match wins, so this relies on blocks being noted in order of z. A block
          // counts from two row spacings before rootZ + kFirstRowAhead; with no match the name
          // stays empty.
          for (const Placed& b : placed)
            if (b.rootZ + track::kFirstRowAhead - 2 * track::kRowSpacing <= p.z) row.block = b.name;
          PlayerPowerManager* powers = PlayerPowerManager::instance();
          char buf[160];
          std::snprintf(buf, sizeof buf, " (runner x %.1f y %.1f lane %d%s%s%s)", p.x, p.y, runner->currentLane,
                        runner->isRolling ? " rolling" : "",
                        powers && powers->isJetPackJustTurnedOff ? " after a flight" : "",
                        runner->controller && runner->controller->isGrounded() ? "" : " airborne");
          row.cause = Nearest(p) + buf;
        }
        result.crashes.push_back(row);
      }
      last = now;
    }
    // Read before Shutdown, while the world's objects still exist.
    if (RunRecorder* rec = RunRecorder::instance()) {
      result.runs = rec->runs();
      result.distance = rec->distance();
    }
    w.Shutdown();
  }
  MyGame::gameState = MyGame::GameState::None;
  settings.autopilotCoinRevives = revives;
  return result;
}

}  // namespace fairness

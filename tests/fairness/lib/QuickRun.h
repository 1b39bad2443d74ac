#pragma once
#include <cstdint>

#include "engine/Engine.h"
#include "game/autopilot/Course.h"
#include "game/autopilot/RunnerModel.h"

// A quick-started run of the real play scene for tests that place their own obstacles: the
// tutorial off, and (when asked) every block it lays an empty one, so the only obstacles are
// the ones placed with Place. One at a time per process: the game keeps its run state in statics.
namespace fairness {

class QuickRun {
 public:
  struct Options {
    uint64_t seed = 1;
    bool emptyTrack = true;  // no obstacles of the game's own
    bool autopilot = false;  // the autopilot plays
  };
  explicit QuickRun(const Options& options);
  ~QuickRun();
  QuickRun(const QuickRun&) = delete;
  QuickRun& operator=(const QuickRun&) = delete;

  eng::World& world() { return world_; }
  void Step(int frames = 1);
  // An obstacle from the game's pools, at the lane's x and the given z, switched on.
  eng::SceneObject* Place(const pilot::Obstacle& o);
  bool crashed() const;

 private:
  eng::World world_;
  uint32_t colours_ = 1;
};

}  // namespace fairness

#pragma once
#include <cstdint>

#include "game/autopilot/Course.h"
#include "game/autopilot/PilotPlanner.h"
#include "game/autopilot/RunnerModel.h"
#include "game/autopilot/WaySearch.h"

class PlayerScript;

// The autopilot's way through: the obstacles on the track now, the runner as she is, and the
// same model and way search that prove the track fair. It asks for the gesture to make now, or
// none; when the search finds no way in its budget the caller falls back on its own judgement.
// Its gestures are numbered as PilotPlanner's, so either can be sent as the other.
static_assert(static_cast<int>(pilot::Gesture::Down) == static_cast<int>(PilotPlanner::Gesture::Down) &&
              static_cast<int>(pilot::Gesture::Up) == static_cast<int>(PilotPlanner::Gesture::Up) &&
              static_cast<int>(pilot::Gesture::Left) == static_cast<int>(PilotPlanner::Gesture::Left) &&
              static_cast<int>(pilot::Gesture::Right) == static_cast<int>(PilotPlanner::Gesture::Right));

class WayPilot {
 public:
  static constexpr double kHorizon = 130;     // units ahead a way must reach
  static constexpr long kStateBudget = 20000;  // search tries per decision
  // Frames a swipe sent in one frame's LateTick waits before the frame it moves: its press and
  // its release are read one frame apart, and the release is what turns it into a swipe.
  static constexpr int kSwipeFrames = 2;

  WayPilot();

  // Reads the runner's motion and the obstacles' colliders once, from the play scene in `w`.
  bool Prepare(eng::World& w);
  bool ready() const { return ready_; }

  // The gesture to send now: the first of the way found, or, when the budget ran out first, the
  // first of the try that got furthest. `found` is false when it could not look (not ready).
  // `frame` is the world's frame count, for the roll timing of the gestures sent.
  pilot::Gesture Decide(const PlayerScript& runner, int64_t frame, bool& found);
  // A gesture was sent at `frame` (the autopilot's own or the fallback's).
  void Sent(pilot::Gesture g, int64_t frame);

 private:
  void ScanTrack(double fromZ);
  pilot::RunnerState Now(const PlayerScript& runner, int64_t frame) const;

  bool ready_ = false;
  pilot::Motion motion_;
  pilot::Course course_;
  pilot::WaySearch search_;
  int64_t rollEndFrame_ = -1;     // world frame at which the roll last started by a swipe ends
  pilot::RunnerState lastStart_;  // the state the last decision planned from
  int64_t lastFrame_ = -1;
};

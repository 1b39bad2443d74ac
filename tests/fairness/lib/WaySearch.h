#pragma once
#include <string>
#include <vector>

#include "fairness/lib/RunnerModel.h"

// A breadth-first search over gestures: from a runner state, is there a sequence of gestures
// (at most one every `gapFrames` frames) that carries her to `goalZ` without a fault?
namespace fairness {

struct TimedGesture {
  int frame = 0;  // frames after the start at which the gesture is made (before that frame moves)
  Gesture gesture = Gesture::None;
};

struct Way {
  bool found = false;
  std::vector<TimedGesture> gestures;  // the way, when found
  // Where the search got stuck, when not found: the furthest point any try reached, its lane,
  // height and what stopped it there.
  double furthestZ = 0;
  int furthestLane = 0;
  double furthestY = 0;
  Fault fault = Fault::None;
  long statesTried = 0;
};

struct SearchLimits {
  int gapFrames = 2;         // frames between two gestures at the least
  int maxFrames = 60 * 30;   // give up past this
  size_t maxLayer = 40000;   // states kept per step of the search, at most
};

Way FindWay(const RunnerModel& model, const RunnerState& start, double speed, double goalZ,
            const SearchLimits& limits = {});

// Plays gestures from a start state through the model; the fault met, if any, and the state at
// the end (or where the fault was met) in `end`.
Fault Play(const RunnerModel& model, RunnerState start, double speed, const std::vector<TimedGesture>& gestures,
           int frames, RunnerState* end = nullptr);

// "block_slalom mirrored lane 2 speed 47: no way, furthest z 212.4 (lane 1, y 0.0, large barricade)"
std::string Explain(const Way& way);

}  // namespace fairness

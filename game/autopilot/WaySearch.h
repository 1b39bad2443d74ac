#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/autopilot/RunnerModel.h"

// A depth-first search over gestures: from a runner state, a sequence of gestures (at most one
// every `gapFrames` frames) that carries her to `goalZ` without a fault, trying "no gesture"
// before any other and remembering every state met, so an easy way is found at once and a
// missing one is proved by trying every state once. Its buffers are made once: a search in a
// running game allocates nothing.
namespace pilot {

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
  Gesture furthestFirst = Gesture::None;  // the first gesture of the try that got furthest
  bool gaveUp = false;  // the state budget ran out before every state was tried
};

struct SearchLimits {
  int gapFrames = 2;          // frames between two gestures at the least
  int maxFrames = 60 * 30;    // give up past this
  long maxStates = 4000000;   // tries at most
};

class WaySearch {
 public:
  // Room for `states` remembered states (rounded up to a power of two) and `frames` of depth.
  explicit WaySearch(size_t states = size_t{1} << 20, int frames = 60 * 30);

  const Way& Find(const RunnerModel& model, const RunnerState& start, double speed, double goalZ,
                  const SearchLimits& limits = {});
  const Way& way() const { return way_; }

 private:
  struct Node {
    RunnerState s;
    int frame;       // frames from the start to this state
    uint8_t next;    // index of the next gesture to try
    Gesture made;    // the gesture that led here
  };
  bool Remember(uint64_t key);  // false when met before (or when the table is full)

  std::vector<Node> stack_;
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
  size_t used_ = 0;
  Way way_;
};

// One search with buffers of its own, for tools and tests.
Way FindWay(const RunnerModel& model, const RunnerState& start, double speed, double goalZ,
            const SearchLimits& limits = {});

// Plays gestures from a start state through the model; the fault met, if any, and the state at
// the end (or where the fault was met) in `end`.
Fault Play(const RunnerModel& model, RunnerState start, double speed, const std::vector<TimedGesture>& gestures,
           int frames, RunnerState* end = nullptr);

// "a way with 3 gestures", or "no way: furthest z 212.4 (lane 1, y 0.0, large barricade)"
std::string Explain(const Way& way);

}  // namespace pilot

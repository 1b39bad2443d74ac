#include "fairness/lib/WaySearch.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <unordered_set>

namespace fairness {

namespace {

struct Node {
  RunnerState s;
  int parent;      // index into the arena, -1 for the start
  int frame;       // frame of this node's gesture
  Gesture gesture;
};

uint64_t Mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// States closer than these steps are one state for the search.
uint64_t Key(const RunnerState& s) {
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, std::llround(s.z * 20));
  h = Mix(h, std::llround(s.x * 20));
  h = Mix(h, std::llround(s.y * 20));
  h = Mix(h, std::llround(s.vy * 4));
  h = Mix(h, std::llround(s.vz * 4));
  h = Mix(h, s.lane);
  h = Mix(h, s.rollEndIn);
  h = Mix(h, (s.rolling ? 1 : 0) | (s.slam ? 2 : 0) | (s.jumped ? 4 : 0) | (s.grounded ? 8 : 0) |
                 (s.descending ? 16 : 0) | (s.jumpJustPressed ? 32 : 0));
  return h;
}

constexpr Gesture kAll[] = {Gesture::None, Gesture::Left, Gesture::Right, Gesture::Up, Gesture::Down};

}  // namespace

Way FindWay(const RunnerModel& model, const RunnerState& start, double speed, double goalZ, const SearchLimits& limits) {
  // Depth first, trying "no gesture" before any other, with every state met remembered: an easy
  // way is found at once, and a missing one is proved by trying every state once.
  Way way;
  way.furthestZ = start.z;
  way.furthestLane = start.lane;
  way.furthestY = start.y;
  if (start.z >= goalZ) {
    way.found = true;
    return way;
  }
  struct Frame {
    RunnerState s;
    int frame;        // frames from the start to this state
    uint8_t next;     // index into kAll of the next gesture to try
    Gesture made;     // the gesture that led here
  };
  std::vector<Frame> stack;
  stack.reserve(1024);
  stack.push_back({start, 0, 0, Gesture::None});
  std::unordered_set<uint64_t> seen;
  seen.reserve(1 << 16);
  const int gap = std::max(1, limits.gapFrames);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next >= std::size(kAll) || top.frame + gap > limits.maxFrames ||
        seen.size() >= limits.maxLayer * 64) {
      stack.pop_back();
      continue;
    }
    const Gesture g = kAll[top.next++];
    if (!model.Accepts(top.s, g)) continue;
    RunnerState s = top.s;
    const int frame = top.frame;
    model.Apply(s, g);
    Fault f = Fault::None;
    for (int k = 0; k < gap && f == Fault::None; ++k) f = model.Step(s, speed);
    way.statesTried += 1;
    if (s.z > way.furthestZ) {
      way.furthestZ = s.z;
      way.furthestLane = s.lane;
      way.furthestY = s.y;
      way.fault = f;
    }
    if (f != Fault::None || !seen.insert(Key(s)).second) continue;
    stack.push_back({s, frame + gap, 0, g});
    if (s.z >= goalZ) {
      way.found = true;
      way.fault = Fault::None;
      for (size_t i = 1; i < stack.size(); ++i)
        if (stack[i].made != Gesture::None) way.gestures.push_back({stack[i - 1].frame, stack[i].made});
      return way;
    }
  }
  return way;
}

Fault Play(const RunnerModel& model, RunnerState s, double speed, const std::vector<TimedGesture>& gestures, int frames,
           RunnerState* end) {
  size_t next = 0;
  Fault f = Fault::None;
  for (int frame = 0; frame < frames && f == Fault::None; ++frame) {
    while (next < gestures.size() && gestures[next].frame <= frame) model.Apply(s, gestures[next++].gesture);
    f = model.Step(s, speed);
  }
  if (end) *end = s;
  return f;
}

std::string Explain(const Way& way) {
  char buf[160];
  if (way.found) {
    std::snprintf(buf, sizeof buf, "a way with %zu gestures", way.gestures.size());
  } else {
    std::snprintf(buf, sizeof buf, "no way: furthest z %.1f (lane %d, y %.1f, %s)", way.furthestZ, way.furthestLane,
                  way.furthestY, FaultName(way.fault));
  }
  return buf;
}

}  // namespace fairness

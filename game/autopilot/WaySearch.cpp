/*
 * Searches depth-first for gestures that bring the runner to a goal without a fault. Find keeps
 * the current path as a stack of states; it takes the next gesture of the top state, steps the
 * model, and pushes the result if it is free of faults and Remember has not met its Key. A state
 * with no gestures left is popped, which backtracks. Table, stack and result are reused, so the
 * Way returned by reference lasts until the next Find.
 */
#include "game/autopilot/WaySearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace pilot {

namespace {

uint64_t Mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// States closer than these steps are one state for the search.
uint64_t Key(const RunnerState& s) {
  // Positions are rounded to 0.05 units and speeds to 0.25 units/s: z 10.01 and 10.02 both give
  // 200, while 10.03 gives 201.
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
  return h | 1;  // never 0, the empty slot
}

constexpr Gesture kAll[] = {Gesture::None, Gesture::Left, Gesture::Right, Gesture::Up, Gesture::Down};

size_t PowerOfTwo(size_t n) {
  size_t p = 1024;
  while (p < n) p <<= 1;
  return p;
}

}  // namespace

WaySearch::WaySearch(size_t states, int frames)
    : keys_(PowerOfTwo(states), 0), stamps_(PowerOfTwo(states), 0) {
  stack_.reserve(static_cast<size_t>(std::max(1, frames)) + 2);
  way_.gestures.reserve(static_cast<size_t>(std::max(1, frames)) + 2);
}

bool WaySearch::Remember(uint64_t key) {
  const size_t mask = keys_.size() - 1;
  if (used_ * 2 >= keys_.size()) return false;  // full enough: treat as met, the search narrows
  // Probes onward from the key's own slot. A slot with another stamp counts as empty, and the
  // half-full limit above guarantees that one exists, so the loop ends.
  for (size_t i = static_cast<size_t>(key) & mask;; i = (i + 1) & mask) {
    if (stamps_[i] != stamp_) {
      stamps_[i] = stamp_;
      keys_[i] = key;
      used_ += 1;
      return true;
    }
    if (keys_[i] == key) return false;
  }
}

const Way& WaySearch::Find(const RunnerModel& model, const RunnerState& start, double speed, double goalZ,
                           const SearchLimits& limits) {
  way_.found = false;
  way_.gestures.clear();
  way_.furthestZ = start.z;
  way_.furthestLane = start.lane;
  way_.furthestY = start.y;
  way_.fault = Fault::None;
  way_.statesTried = 0;
  way_.furthestFirst = Gesture::None;
  way_.gaveUp = false;
  if (++stamp_ == 0) {  // the stamps wrapped: forget every slot for real
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  used_ = 0;
  if (start.z >= goalZ) {
    way_.found = true;
    return way_;
  }
  stack_.clear();
  stack_.push_back({start, 0, 0, Gesture::None});
  const int gap = std::max(1, limits.gapFrames);
  // With 360 frames and a gap of 2 the stack holds at most 181 nodes: the start and 180 moves.
  // Bounding it by the capacity keeps push_back from reallocating.
  const size_t depth = std::min(stack_.capacity(), static_cast<size_t>(limits.maxFrames / gap) + 1);
  while (!stack_.empty()) {
    Node& top = stack_.back();
    if (top.next >= std::size(kAll) || stack_.size() >= depth) {
      stack_.pop_back();
      continue;
    }
    if (way_.statesTried >= limits.maxStates) {
      way_.gaveUp = true;
      break;
    }
    const Gesture g = kAll[top.next++];
    if (!model.Accepts(top.s, g)) continue;
    RunnerState s = top.s;
    const int frame = top.frame;
    model.Apply(s, g);
    Fault f = Fault::None;
    for (int k = 0; k < gap && f == Fault::None; ++k) f = model.Step(s, speed);
    way_.statesTried += 1;
    // Measured before the fault check, so a try that ends in a crash still counts if it got
    // further than those before it.
    if (s.z > way_.furthestZ) {
      way_.furthestZ = s.z;
      way_.furthestLane = s.lane;
      way_.furthestY = s.y;
      way_.fault = f;
      // stack_[1] holds the first gesture of the current path; while the start is alone on the
      // stack, that first gesture is g itself.
      way_.furthestFirst = stack_.size() > 1 ? stack_[1].made : g;
    }
    if (f != Fault::None || !Remember(Key(s))) continue;
    stack_.push_back({s, frame + gap, 0, g});
    if (s.z >= goalZ) {
      way_.found = true;
      way_.fault = Fault::None;
      // A node's frame is the one reached after its gesture played out, so the gesture itself was
      // made at its parent's frame: None, None, Left with a gap of 2 puts Left at frame 4.
      for (size_t i = 1; i < stack_.size(); ++i)
        if (stack_[i].made != Gesture::None) way_.gestures.push_back({stack_[i - 1].frame, stack_[i].made});
      return way_;
    }
  }
  return way_;
}

Way FindWay(const RunnerModel& model, const RunnerState& start, double speed, double goalZ, const SearchLimits& limits) {
  // Made once per thread: its table is large, and a proof runs thousands of searches.
  thread_local WaySearch search(size_t{1} << 20, 60 * 60);
  return search.Find(model, start, speed, goalZ, limits);
}

Fault Play(const RunnerModel& model, RunnerState s, double speed, const std::vector<TimedGesture>& gestures, int frames,
           RunnerState* end) {
  // Gestures must be sorted by frame, since one that is not yet due holds back those listed after
  // it.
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
    std::snprintf(buf, sizeof buf, "no way%s: furthest z %.1f (lane %d, y %.1f, %s)", way.gaveUp ? " found in time" : "",
                  way.furthestZ, way.furthestLane, way.furthestY, FaultName(way.fault));
  }
  return buf;
}

}  // namespace pilot

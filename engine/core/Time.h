#pragma once
#include <cstdint>

namespace eng {

// The frame clock. Scaled time stops at time scale 0; real time keeps going.
struct Time {
  double delta = 0;          // scaled seconds of this frame
  double unscaledDelta = 0;  // real seconds of this frame
  double time = 0;           // scaled seconds since the world started
  double realTime = 0;       // real seconds since the world started
  double scale = 1;          // time scale, default 1; 0 freezes scaled time
  double fixedDelta = 1.0 / 60.0;  // scaled seconds of one physics step
  uint64_t frame = 0;        // frames completed so far; the running frame's number during a frame
};

}  // namespace eng

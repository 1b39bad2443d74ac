#pragma once
#include "engine/core/Clock.h"

namespace platform {

// The wall clock as read once per frame by the shell (or as a replay read it back): the whole
// frame sees one moment, and a recording needs one line only when the second changes.
class SampledClock : public eng::Clock {
 public:
  int64_t UtcSeconds() const override { return utc_; }
  eng::LocalDateTime Local() const override { return eng::ManualClock::FromEpoch(utc_ + offset_); }
  int UtcOffsetSeconds() const override { return offset_; }
  void Set(int64_t utcSeconds, int offsetSeconds) {
    utc_ = utcSeconds;
    offset_ = offsetSeconds;
  }

 private:
  int64_t utc_ = 1767268800;  // 2026-01-01 12:00 UTC until first set
  int offset_ = 0;            // seconds, local minus UTC
};

}  // namespace platform

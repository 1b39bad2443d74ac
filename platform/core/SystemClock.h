#pragma once
#include <ctime>

#include "engine/core/Clock.h"

namespace platform {

// The machine's own clock and time zone.
class SystemClock : public eng::Clock {
 public:
  int64_t UtcSeconds() const override;
  eng::LocalDateTime Local() const override;
  int UtcOffsetSeconds() const override;

  // Local time and offset at a given moment, as the OS's time zone rules have it.
  static eng::LocalDateTime LocalAt(int64_t utcSeconds);
  static int UtcOffsetAt(int64_t utcSeconds);
};

}  // namespace platform

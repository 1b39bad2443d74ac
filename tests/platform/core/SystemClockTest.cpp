/*
 * Checks the platform clock against the engine's own calendar arithmetic. Each zone case switches
 * TZ for the process, then compares the reported offset and the broken-down local time with
 * ManualClock's reading of the same instant. The second test needs no zone, since it looks at
 * seconds since the epoch only.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/SystemClock.h"

using eng::ManualClock;
using platform::SystemClock;

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // Copied at once, since setenv may invalidate the pointer getenv returned. An empty optional
    // means TZ was unset, which is not the same as set to "".
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library take up the new TZ now; localtime_r is not required to re-read it.
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST(SystemClockTest, OffsetAndLocalTimeFollowTheZone) {
  const int64_t july = ManualClock::ToEpoch(2026, 7, 1, 12, 0, 0);
  const int64_t january = ManualClock::ToEpoch(2026, 1, 15, 23, 30, 0);
  struct Case {
    const char* tz;
    int64_t utc;
    int offset;  // seconds east of UTC
  } cases[] = {
      {"UTC0", july, 0},
      {"XXX-2", july, 2 * 3600},             // POSIX signs are west-positive
      {"YYY+5:30", january, -(5 * 3600 + 1800)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", january, 3600},  // winter
      {"CET-1CEST,M3.5.0,M10.5.0/3", july, 7200},     // summer time
  };
  for (auto c : cases) {
    ScopedTimeZone zone(c.tz);
    EXPECT_EQ(SystemClock::UtcOffsetAt(c.utc), c.offset) << c.tz;
    auto got = SystemClock::LocalAt(c.utc);
    // Shifting the instant and then splitting it as UTC yields the wall time: 23:30 on 15 January
    // plus 3600 s is 00:30 on the 16th, so day, weekday and dayOfYear must roll over too.
    auto want = ManualClock::FromEpoch(c.utc + c.offset);
    EXPECT_EQ(got.year, want.year) << c.tz;
    EXPECT_EQ(got.month, want.month) << c.tz;
    EXPECT_EQ(got.day, want.day) << c.tz;
    EXPECT_EQ(got.hour, want.hour) << c.tz;
    EXPECT_EQ(got.minute, want.minute) << c.tz;
    EXPECT_EQ(got.dayOfYear, want.dayOfYear) << c.tz;
    EXPECT_EQ(got.weekday, want.weekday) << c.tz;
  }
}

TEST(SystemClockTest, ReadsTheMachineClock) {
  SystemClock clock;
  int64_t before = static_cast<int64_t>(std::time(nullptr));
  int64_t now = clock.UtcSeconds();
  EXPECT_GE(now, before);
  // The slack covers a pause between the two reads.
  EXPECT_LE(now, before + 5);
}

/*
 * Checks that ManualClock turns a set or advanced time into the right local calendar fields.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using eng::ManualClock;

// Day of year counts from 1 and weekday from Sunday as 0: 1 January 1970, a Thursday, gives 1 and
// 4. The leap years reach day 366 and 29 February.
TEST(ClockTest, CalendarFieldsFromEpoch) {
  struct Case {
    int y, mo, d, h, mi, s, doy, wd;
  } cases[] = {
      {1970, 1, 1, 0, 0, 0, 1, 4},     {2026, 12, 23, 21, 30, 15, 357, 3},
      {2024, 12, 31, 23, 59, 59, 366, 2}, {2028, 2, 29, 12, 0, 0, 60, 2},
  };
  for (auto c : cases) {
    ManualClock clock;
    clock.SetLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
    auto t = clock.Local();
    EXPECT_EQ(t.year, c.y);
    EXPECT_EQ(t.month, c.mo);
    EXPECT_EQ(t.day, c.d);
    EXPECT_EQ(t.hour, c.h);
    EXPECT_EQ(t.minute, c.mi);
    EXPECT_EQ(t.second, c.s);
    EXPECT_EQ(t.dayOfYear, c.doy) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(t.weekday, c.wd) << c.y << "-" << c.mo << "-" << c.d;
  }
}

TEST(ClockTest, OffsetShiftsLocalTime) {
  ManualClock clock(0, 3600);
  EXPECT_EQ(clock.Local().hour, 1);
  // 01:00 local plus 23 hours is midnight of the next day.
  clock.Advance(23 * 3600);
  EXPECT_EQ(clock.Local().day, 2);
  EXPECT_EQ(clock.Local().hour, 0);
}

/*
 * Converts between seconds since 1970 and calendar fields by pure arithmetic, for dates before
 * 1970 too. ManualClock stores UTC and adds its offset when local time is read; SetLocal takes the
 * offset off again.
 */
#include "engine/core/Clock.h"

namespace eng {
namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end: January and February belong to
  // the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since March 1: that day gives 0, April 1 gives (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

LocalDateTime ManualClock::FromEpoch(int64_t s) {
  // Rounds down, so -1 second is day -1 with 86399 seconds left, 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  LocalDateTime t;
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  // Day 0 gives 11 % 7 = 4; the 11 also keeps negative remainders positive.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  t.year = static_cast<int>(y + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  static const int cum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // March 1 of a leap year: 59 + 1 + 1 = 61.
  t.dayOfYear = cum[t.month - 1] + t.day + ((t.month > 2 && IsLeap(t.year)) ? 1 : 0);
  return t;
}

int64_t ManualClock::ToEpoch(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

LocalDateTime ManualClock::Local() const { return FromEpoch(utc_ + offset_); }

void ManualClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
  utc_ = ToEpoch(year, month, day, hour, minute, second) - offset_;
}

}  // namespace eng

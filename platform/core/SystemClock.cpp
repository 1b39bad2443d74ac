#include "platform/core/SystemClock.h"

namespace platform {
namespace {

std::tm LocalTm(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

int64_t FieldsAsEpoch(const std::tm& tm) {
  return eng::ManualClock::ToEpoch(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

int64_t SystemClock::UtcSeconds() const { return static_cast<int64_t>(std::time(nullptr)); }
eng::LocalDateTime SystemClock::Local() const { return LocalAt(UtcSeconds()); }
int SystemClock::UtcOffsetSeconds() const { return UtcOffsetAt(UtcSeconds()); }

eng::LocalDateTime SystemClock::LocalAt(int64_t utcSeconds) {
  std::tm tm = LocalTm(utcSeconds);
  eng::LocalDateTime out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as :59
  out.dayOfYear = tm.tm_yday + 1;
  out.weekday = tm.tm_wday;
  return out;
}

int SystemClock::UtcOffsetAt(int64_t utcSeconds) {
  // Local and UTC broken down from the same instant: their difference is the offset, with no
  // reliance on tm_gmtoff, which not every C library has.
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return static_cast<int>(FieldsAsEpoch(LocalTm(utcSeconds)) - FieldsAsEpoch(utc));
}

}  // namespace platform

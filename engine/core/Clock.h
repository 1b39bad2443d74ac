#pragma once
#include <cstdint>

namespace eng {

// A calendar moment in local time.
struct LocalDateTime {
  int year = 2026;
  int month = 1;       // 1-12
  int day = 1;         // 1-31
  int hour = 12;       // 0-23
  int minute = 0;      // 0-59
  int second = 0;      // 0-59
  int dayOfYear = 1;   // 1-366
  int weekday = 4;     // 0 Sunday .. 6 Saturday
};

// Local and UTC time, injected so tests can start a day at any moment.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcSeconds() const = 0;     // seconds since 1970-01-01 UTC
  virtual LocalDateTime Local() const = 0;
  virtual int UtcOffsetSeconds() const = 0;   // local minus UTC
};

// A clock that stands still until moved; its local time is UTC plus a fixed offset.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t utcSeconds = 1767268800 /* 2026-01-01 12:00 UTC */, int offsetSeconds = 0)
      : utc_(utcSeconds), offset_(offsetSeconds) {}
  int64_t UtcSeconds() const override { return utc_; }
  LocalDateTime Local() const override;
  int UtcOffsetSeconds() const override { return offset_; }
  void Set(int64_t utcSeconds) { utc_ = utcSeconds; }
  void Advance(int64_t seconds) { utc_ += seconds; }
  // Sets the clock so that local time reads this moment.
  void SetLocal(int year, int month, int day, int hour, int minute, int second);

  static LocalDateTime FromEpoch(int64_t seconds);
  static int64_t ToEpoch(int year, int month, int day, int hour, int minute, int second);

 private:
  int64_t utc_;
  int offset_;
};

}  // namespace eng

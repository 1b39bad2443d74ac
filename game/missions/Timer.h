#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

// The countdown to the next daily word: the time left until the next local midnight, drawn as
// "H : MM : SS" when shown and then kept with the clock, in real time, so that it runs on a paused
// run's panel too. At midnight itself it reads "0 : 00 : 00", then the new day's count.
class Timer : public eng::Component {
 public:
  static constexpr double kLookSeconds = 0.25;  // real seconds between two looks at the clock

  Timer();

  // ---- fields, in declaration order
  int hours = 0;                  // hours left, 0-23
  int minutes = 0;                // minutes left past the hours, 0-59
  int seconds = 0;                // seconds left past the minutes, 0-59
  eng::Ref<eng::Text> timerText;  // where the countdown is drawn; set with the scene

  // One look at the clock: draws what is left of the day when it changed.
  void UpdateTimer();
  // Seconds from `secondOfDay` (0..86399) to the next midnight; 0 at midnight itself.
  static int SecondsUntilMidnight(int secondOfDay);

  void Enabled() override;

 private:
  eng::Sequence Count();
  int shownLeft_ = -1;  // seconds left as last drawn; -1 before the first drawing
};

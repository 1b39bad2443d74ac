#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

// The countdown to the next daily word: the time left until the next local midnight, drawn as
// "H : MM : SS" when shown and then once a second (scaled time, so it stands still while paused).
class Timer : public eng::Component {
 public:
  Timer();

  // ---- fields, in declaration order
  int hours = 0;                  // hours left, 0-24
  int mints = 0;                  // minutes left past the hours, 0-59
  int seconds = 0;                // seconds left past the minutes, 0-59
  eng::Ref<eng::Text> timerText;  // where the countdown is drawn; set with the scene

  // One tick: reads the local time and draws what is left of the day.
  void UpdateTimer();
  // Seconds from `secondOfDay` (0..86399) to the next midnight: 86400 at midnight itself.
  static int SecondsUntilMidnight(int secondOfDay);

  void Enabled() override;
};

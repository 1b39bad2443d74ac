#pragma once
#include <string>

#include "engine/Engine.h"

// Moves the daily reminder to `Hours` hours after each start of the game.
class DailyNotification : public eng::Component {
 public:
  static constexpr int kId = 1234;  // the reminder's identifier

  DailyNotification();
  int Hours = 24;           // from the settings
  std::string MessageText;  // from the settings

  void ScheduleCustom();
  void Begin() override;
};

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// One local notification and every parameter the platform's service takes.
struct LocalNotification {
  enum class Execution { Exact, Inexact, ExactAndAllowWhileIdle };
  enum class Importance { Min, Low, Default, High, Max };

  int id = 0;
  int64_t delaySeconds = 0;        // from the moment it is scheduled
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = true;
  bool vibrate = true;
  std::vector<int> vibrationPattern;  // milliseconds per step
  bool lights = true;
  Color lightColor = Color::Rgb(0xFF0000);
  int lightOnMs = 1000;
  int lightOffMs = 1000;
  std::string smallIcon;           // the service's icon name
  Color smallIconColor;
  std::string largeIcon;
  Execution execution = Execution::Inexact;
  Importance importance = Importance::Default;
  std::string callbackData;
  bool repeat = false;
  int64_t repeatSeconds = 0;       // when `repeat`
};

// Schedules and cancels local notifications by identifier. A failure returns false with a reason.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual bool Schedule(const LocalNotification& n, std::string& error) = 0;
  // Cancelling an identifier that has nothing pending succeeds.
  virtual bool Cancel(int id, std::string& error) = 0;
};

}  // namespace eng

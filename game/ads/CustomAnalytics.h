#pragma once
#include <string>

// The game's analytics events, sent through the platform's analytics service.
class CustomAnalytics {
 public:
  // Sends an event with no parameters and logs "Analytics: " + the name.
  static void logDesignEvent(const std::string& eventName);
};

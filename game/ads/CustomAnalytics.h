#pragma once
#include <string>

// The game's analytics events, sent through the platform's analytics service.
class CustomAnalytics {
 public:
  // Sends an event with no parameters and logs "Analytics: " + the name.
  static void logDesignEvent(const std::string& eventName);
  static void logLevelStarted(int level);    // "level_started_" + level
  static void logLevelFailed(int level);     // "level_failed_" + level
  static void logLevelCompleted(int level);  // "level_completed_" + level
  // "spend_virtual_currency" / "earn_virtual_currency" with the amount under the currency's name.
  static void spent_virtual_currency(const std::string& currency, int amount);
  static void earn_virtual_currency(const std::string& currency, int amount);
  // "item_updrade" with `details` under the parameter `name`; a failure to send is logged and swallowed.
  static void upgrade_item(const std::string& name, const std::string& details);
};

#include "game/ads/CustomAnalytics.h"

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"

namespace {

eng::AnalyticsService* Service() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? w->services().analytics : nullptr;
}

void Send(const std::string& name) {
  std::string error;
  if (eng::AnalyticsService* a = Service()) a->Event(name, error);
}

}  // namespace

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
  Send(eventName);
  eng::Log::Info("Analytics: " + eventName);
}

void CustomAnalytics::logLevelStarted(int level) { Send("level_started_" + std::to_string(level)); }
void CustomAnalytics::logLevelFailed(int level) { Send("level_failed_" + std::to_string(level)); }
void CustomAnalytics::logLevelCompleted(int level) { Send("level_completed_" + std::to_string(level)); }

void CustomAnalytics::spent_virtual_currency(const std::string& currency, int amount) {
  std::string error;
  if (eng::AnalyticsService* a = Service()) a->Event("spend_virtual_currency", currency, int64_t{amount}, error);
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, int amount) {
  std::string error;
  if (eng::AnalyticsService* a = Service()) a->Event("earn_virtual_currency", currency, int64_t{amount}, error);
}

void CustomAnalytics::upgrade_item(const std::string& name, const std::string& details) {
  eng::AnalyticsService* a = Service();
  if (!a) return;
  std::string error;
  if (!a->Event("item_updrade", name, details, error)) eng::Log::Info("Analytics: Error in Analytics: " + error);
}

#include "game/ads/CustomAnalytics.h"

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
  if (eng::World* w = eng::World::CurrentOrNull())
    if (eng::AnalyticsService* a = w->services().analytics) a->Event(eventName);
  eng::Log::Info("Analytics: " + eventName);
}

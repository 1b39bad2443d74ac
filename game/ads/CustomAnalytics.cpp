/*
 * Turns game happenings into analytics events and puts each through one gate.
 * PrivacyChoice::MaySend decides by the player's stored answer whether an event goes on to Deliver
 * now; if not, it has already been held or discarded there. Level events carry the level in their
 * name, while currency and item events carry a separate parameter.
 */
#include "game/ads/CustomAnalytics.h"

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"
#include "game/ads/PrivacyChoice.h"

namespace {

using Event = PrivacyChoice::HeldEvent;

// Every event goes by the player's answer: sent, held until the answer, or dropped.
bool Send(const Event& e, std::string& error) {
  // A held or dropped event also reports true, so false means that Deliver itself failed.
  if (!PrivacyChoice::MaySend(e)) return true;
  return PrivacyChoice::Deliver(e, error);
}

void Send(const std::string& name) {
  std::string error;
  Send(Event{name, {}, {}, 0, Event::Kind::Plain}, error);
}

}  // namespace

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
  Send(eventName);
  // Kept for the next event's line: a revive or a restart logs without allocating.
  thread_local std::string line;
  // assign and += reuse the capacity left by earlier calls on this thread. The line is logged even
  // when the event was held or dropped.
  line.assign("Analytics: ");
  line += eventName;
  eng::Log::Info(line);
}

void CustomAnalytics::logLevelStarted(int level) { Send("level_started_" + std::to_string(level)); }
void CustomAnalytics::logLevelFailed(int level) { Send("level_failed_" + std::to_string(level)); }
void CustomAnalytics::logLevelCompleted(int level) { Send("level_completed_" + std::to_string(level)); }

void CustomAnalytics::spent_virtual_currency(const std::string& currency, int amount) {
  std::string error;
  Send(Event{"spend_virtual_currency", currency, {}, amount, Event::Kind::Number}, error);
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, int amount) {
  std::string error;
  Send(Event{"earn_virtual_currency", currency, {}, amount, Event::Kind::Number}, error);
}

void CustomAnalytics::upgrade_item(const std::string& name, const std::string& details) {
  std::string error;
  if (!Send(Event{"item_updrade", name, details, 0, Event::Kind::Text}, error))
    eng::Log::Info("Analytics: Error in Analytics: " + error);
}

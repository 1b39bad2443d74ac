/*
 * Gates analytics events on the stored consent answer. MaySend lets an event through after an
 * accept, refuses it after a decline, and queues a copy while the question is open. Set stores the
 * answer, then delivers or drops that queue. The queue lives in memory and belongs to one World.
 */
#include "game/ads/PrivacyChoice.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"
#include "game/ads/ConsentKeys.h"

namespace {

// Events raised before the answer, for the application run (World) they belong to.
struct Held {
  uint32_t world = 0;
  std::deque<PrivacyChoice::HeldEvent> events;
};
Held& HeldNow() {
  static Held held;
  eng::World* w = eng::World::CurrentOrNull();
  const uint32_t serial = w ? w->serial() : 0;
  // A different World serial means a new run, so events left from the earlier one are dropped at
  // the first access.
  if (held.world != serial) {
    held.world = serial;
    held.events.clear();
  }
  return held;
}

}  // namespace

bool PrivacyChoice::Deliver(const HeldEvent& e, std::string& error) {
  eng::World* w = eng::World::CurrentOrNull();
  eng::AnalyticsService* a = w ? w->services().analytics : nullptr;
  if (!a) return true;  // nowhere to send: nothing failed
  switch (e.kind) {
    case HeldEvent::Kind::Plain: return a->Event(e.name, error);
    case HeldEvent::Kind::Text: return a->Event(e.name, e.param, e.text, error);
    case HeldEvent::Kind::Number: return a->Event(e.name, e.param, int64_t{e.number}, error);
  }
  return true;
}

PrivacyChoice::Answer PrivacyChoice::Current() {
  eng::World* w = eng::World::CurrentOrNull();
  const int stored = w ? w->prefs().GetInt(consent_keys::kConsentValue, 0) : 0;
  if (stored == 2) return Answer::Accepted;
  if (stored == 1) return Answer::Declined;
  // Stored values other than 1 and 2 count as unanswered, so events are held rather than sent.
  return Answer::Unknown;
}

void PrivacyChoice::Set(Answer answer) {
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return;
  // Stored before the queue is sent, so a MaySend call made during delivery already sees the new
  // answer. Setting Unknown leaves the queue as it is.
  w->prefs().SetInt(consent_keys::kConsentValue, static_cast<int>(answer));
  Held& held = HeldNow();
  if (answer == Answer::Accepted) {
    // Taken out first: sending may raise events of its own.
    std::deque<HeldEvent> events;
    events.swap(held.events);
    for (const HeldEvent& e : events) {
      std::string error;
      if (!Deliver(e, error)) eng::Log::Info("Analytics: Error in Analytics: " + error);
    }
  } else if (answer == Answer::Declined) {
    held.events.clear();
  }
}

const char* PrivacyChoice::Name(Answer answer) {
  switch (answer) {
    case Answer::Accepted: return "accepted";
    case Answer::Declined: return "declined";
    case Answer::Unknown: break;
  }
  return "unknown";
}

// False means the caller must not send now; while unanswered, the event has been queued and Set
// delivers it later.
bool PrivacyChoice::MaySend(const HeldEvent& event) {
  switch (Current()) {
    case Answer::Accepted: return true;
    case Answer::Declined: return false;
    case Answer::Unknown: break;
  }
  Held& held = HeldNow();
  if (held.events.size() >= kMaxHeldEvents) held.events.pop_front();  // bounded: the oldest goes
  held.events.push_back(event);
  return false;
}

size_t PrivacyChoice::heldEvents() { return HeldNow().events.size(); }

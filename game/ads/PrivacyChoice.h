#pragma once
#include <string>

#include "engine/services/AdNetwork.h"

// The player's data-use answer, the one place every service asks: ads are personalised only after
// an accept, analytics is sent only after an accept. It is the saved "ConsentValue" (0 unanswered,
// 1 declined, 2 accepted) of the running world, so a change holds from the next request and event.
class PrivacyChoice {
 public:
  enum class Answer { Unknown = 0, Declined = 1, Accepted = 2 };
  static constexpr size_t kMaxHeldEvents = 64;  // analytics events kept while unanswered; older ones go

  static Answer Current();
  // Stores the answer; an accept sends the events held so far, a decline drops them.
  static void Set(Answer answer);
  static bool AdsPersonalised() { return Current() == Answer::Accepted; }
  // The request every ad load carries.
  static eng::AdRequest AdRequestNow() { return eng::AdRequest{AdsPersonalised()}; }
  static const char* Name(Answer answer);  // "unknown", "declined", "accepted"

  // An analytics event about to be sent: true to send it now; while unanswered it is held (by
  // `send`, replayed on an accept) and false returned; after a decline false and nothing kept.
  struct HeldEvent {
    std::string name, param, text;
    long long number = 0;
    enum class Kind { Plain, Text, Number } kind = Kind::Plain;
  };
  static bool MaySend(const HeldEvent& event);
  // Hands an event to the analytics service; false with the reason in `error` when it failed.
  static bool Deliver(const HeldEvent& event, std::string& error);
  static size_t heldEvents();
};

#pragma once
#include <string>

#include "engine/core/Clock.h"
#include "engine/services/AnalyticsService.h"
#include "platform/core/LineRing.h"

namespace platform::web {

// Analytics in the browser: each event a JSON line (EventLine) kept in localStorage under kKey,
// the newest `keep` of them, oldest first, which the page reads with
// `window.vantrelDash.analytics()`. With a beacon address each event is also posted there with
// navigator.sendBeacon. Only events the player agreed to arrive here (the game's privacy choice
// holds back the rest).
class WebAnalytics : public eng::AnalyticsService {
 public:
  static constexpr const char* kKey = "vantrel-dash.analytics";

  WebAnalytics(const eng::Clock& clock, size_t keep, std::string beaconUrl);

  bool Event(std::string_view name, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, int64_t value, std::string& error) override;

 private:
  bool Keep(const std::string& line, std::string& error);
  const eng::Clock& clock_;
  LineRing ring_;
  std::string beaconUrl_;
};

}  // namespace platform::web

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Sends named analytics events with no parameter or one named parameter (text or whole number).
// Each returns false with the reason in `error` when the event could not be sent.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual bool Event(std::string_view name, std::string& error) = 0;
  virtual bool Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) = 0;
  virtual bool Event(std::string_view name, std::string_view param, int64_t value, std::string& error) = 0;
};

}  // namespace eng

#pragma once
#include <string_view>

namespace eng {

// Sends named analytics events with no parameter or one named parameter.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Event(std::string_view name) = 0;
  virtual void Event(std::string_view name, std::string_view param, std::string_view value) = 0;
};

}  // namespace eng

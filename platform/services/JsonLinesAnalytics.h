#pragma once
#include <string>

#include "engine/core/Clock.h"
#include "engine/services/AnalyticsService.h"

namespace platform {

// Analytics on the desktop and headless shells: each event appended to a file as one JSON line
// (EventLine), made in a string kept for the next event and written with one append, so an
// event after the first allocates nothing.
// A real analytics SDK replaces this class behind AnalyticsService.
class JsonLinesAnalytics : public eng::AnalyticsService {
 public:
  JsonLinesAnalytics(std::string path, const eng::Clock& clock) : path_(std::move(path)), clock_(clock) {}

  bool Event(std::string_view name, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, int64_t value, std::string& error) override;

  const std::string& path() const { return path_; }

 private:
  bool AppendLine(std::string& error);  // line_ and its newline
  std::string path_;
  const eng::Clock& clock_;
  std::string line_;  // the event being written
};

}  // namespace platform

#pragma once
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/services/AnalyticsService.h"

namespace platform {

// Analytics on the desktop and headless shells: each event appended to a file as one JSON line
// (EventLine), made in a string kept for the next event and written with one append, so an
// event after the first allocates nothing.
// A real analytics SDK replaces this class behind AnalyticsService.
class JsonLinesAnalytics : public eng::AnalyticsService {
 public:
  // `inputs`: files the event file must never be (the save file); see OpenOutput.
  JsonLinesAnalytics(std::string path, const eng::Clock& clock, std::vector<std::string> inputs = {})
      : path_(std::move(path)), clock_(clock), inputs_(std::move(inputs)) {}

  bool Event(std::string_view name, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) override;
  bool Event(std::string_view name, std::string_view param, int64_t value, std::string& error) override;

  const std::string& path() const { return path_; }

 private:
  bool AppendLine(std::string& error);  // line_ and its newline
  std::string path_;
  const eng::Clock& clock_;
  std::vector<std::string> inputs_;  // files never written as analytics; judged at the first event that lands
  std::string line_;  // the event being written
};

}  // namespace platform

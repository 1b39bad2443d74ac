/*
 * Hands each log line to the registered sinks, synchronously and in the order they were added.
 * LogCapture is one such sink: it registers itself on construction, collects lines and unregisters
 * on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

std::vector<Log::Entry>& Log::Sinks() {
  // Created on first use, so logging works during static initialization in other source files.
  static std::vector<Entry> sinks;
  return sinks;
}

void Log::Write(LogLevel level, std::string_view line) {
  // Index loop: a sink may add or remove sinks while it runs.
  auto& sinks = Sinks();
  for (size_t i = 0; i < sinks.size(); ++i) sinks[i].sink(level, line);
}

int Log::AddSink(Sink sink) {
  // Tokens count up and are not reused after a removal.
  static int next = 1;
  int token = next++;
  Sinks().push_back({token, std::move(sink)});
  return token;
}

// An unknown token removes nothing.
void Log::RemoveSink(int token) {
  auto& sinks = Sinks();
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const Entry& e) { return e.token == token; }),
              sinks.end());
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

LogCapture::LogCapture() {
  // The text is copied, since the view need not outlive the call.
  token_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

// Counts matching lines, not occurrences; an empty needle matches every line.
int LogCapture::Count(std::string_view needle) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(needle) != std::string::npos;
  }));
}

int LogCapture::CountLevel(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace eng

/*
 * Passes each log line synchronously to a process-wide list of sinks, shortening an overlong one
 * once before the first sink sees it. LogCapture is such a sink itself: it registers on
 * construction and unregisters by its token on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace eng {
namespace {
std::atomic<size_t> gMaxLineBytes{Log::kDefaultMaxLineBytes};
}  // namespace

void Log::SetMaxLineBytes(size_t bytes) { gMaxLineBytes.store(bytes > 64 ? bytes : 64); }

// Built on first use, so static initialisers elsewhere can add sinks in any order.
std::vector<Log::Entry>& Log::Sinks() {
  static std::vector<Entry> sinks;
  return sinks;
}

void Log::Write(LogLevel level, std::string_view line) {
  const size_t max = gMaxLineBytes.load(std::memory_order_relaxed);
  if (line.size() > max) {
    thread_local std::string cut;  // kept: a flood of long lines allocates once
    // line[keep] is the first byte dropped; while it is a UTF-8 continuation byte, the cut moves
    // back. The marker is added on top, so a cut line can still exceed the limit.
    size_t keep = max;
    while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    cut.assign(line.substr(0, keep));
    cut += " [line cut: ";
    cut += std::to_string(line.size());
    cut += " bytes]";
    line = cut;
  }
  // Index loop: a sink may add or remove sinks while it runs.
  auto& sinks = Sinks();
  for (size_t i = 0; i < sinks.size(); ++i) sinks[i].sink(level, line);
}

// Tokens count up from 1 and are not reused after a removal.
int Log::AddSink(Sink sink) {
  static int next = 1;
  int token = next++;
  Sinks().push_back({token, std::move(sink)});
  return token;
}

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
  // The text is copied because the view may point into Write's reused buffer.
  token_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

int LogCapture::Count(std::string_view needle) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(needle) != std::string::npos;
  }));
}

int LogCapture::CountLevel(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace eng

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The platform log. Every line goes to each registered sink in order; the shells add one that
// writes to the console or a file, tests add a LogCapture.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Returns a token for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int token);

  static const char* LevelName(LogLevel level);

  // Lines longer than this reach the sinks cut (never inside a UTF-8 character) and marked
  // "[line cut: N bytes]", so one huge name or setting cannot flood a log. Default 4096 bytes.
  static void SetMaxLineBytes(size_t bytes);
  static constexpr size_t kDefaultMaxLineBytes = 4096;

 private:
  struct Entry {
    int token;
    Sink sink;
  };
  static std::vector<Entry>& Sinks();
};

// Records every log line while it lives; for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // Lines whose text contains `needle`.
  int Count(std::string_view needle) const;
  bool Contains(std::string_view needle) const { return Count(needle) > 0; }
  int CountLevel(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int token_;
};

}  // namespace eng

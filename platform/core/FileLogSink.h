#pragma once
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// Writes platform log lines to a file or a console stream, one a line as `<level> <text>`, from
// construction until destruction. Warnings and errors are flushed at once, other lines at least
// every kFlushInterval, so a killed process leaves nearly everything on disk.
class FileLogSink {
 public:
  static constexpr std::chrono::milliseconds kFlushInterval{250};

  // Creates or empties `path`; nullptr and a reason naming the file when it cannot be opened or
  // is one of `inputs` (see OpenOutput).
  static std::unique_ptr<FileLogSink> Open(const std::string& path, const std::vector<std::string>& inputs,
                                           std::string& error);
  // A stream it does not own (stdout, stderr); lines below `minLevel` are left out.
  FileLogSink(std::FILE* stream, eng::LogLevel minLevel);
  ~FileLogSink();
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;

  void Flush();

  // "warning text"; line breaks inside the text become spaces so each entry stays one line, and
  // other control bytes but tab are written as \xHH.
  static std::string FormatLine(eng::LogLevel level, std::string_view text);
  // The same line written into `line` in place of what it held.
  static void FormatInto(std::string& line, eng::LogLevel level, std::string_view text);

 private:
  FileLogSink(std::FILE* file, bool owned, eng::LogLevel minLevel);
  void Write(eng::LogLevel level, std::string_view text);

  std::FILE* file_;
  bool owned_;          // closed on destruction
  eng::LogLevel minLevel_;   // lines below it are skipped
  int token_ = 0;       // the Log sink registration
  std::chrono::steady_clock::time_point lastFlush_;
};

}  // namespace platform

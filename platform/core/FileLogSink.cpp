/*
 * Turns engine log messages into flushed lines of text on a stdio stream. Constructing a sink
 * registers a callback with eng::Log, which sends each message through the level filter, the
 * formatter and fwrite. Open makes a sink that closes its file at the end; the public constructor
 * borrows a stream and only flushes it.
 */
#include "platform/core/FileLogSink.h"

#include "platform/core/OutputFile.h"

namespace platform {

std::unique_ptr<FileLogSink> FileLogSink::Open(const std::string& path, const std::vector<std::string>& inputs,
                                               std::string& error) {
  std::string reason;
  std::FILE* f = OpenOutputStream(path, inputs, OutputMode::Truncate, reason);
  if (!f) {
    error = path + ": cannot open log file: " + reason;
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<FileLogSink>(new FileLogSink(f, true, eng::LogLevel::Info));
}

FileLogSink::FileLogSink(std::FILE* stream, eng::LogLevel minLevel) : FileLogSink(stream, false, minLevel) {}

FileLogSink::FileLogSink(std::FILE* file, bool owned, eng::LogLevel minLevel)
    : file_(file), owned_(owned), minLevel_(minLevel), lastFlush_(std::chrono::steady_clock::now()) {
  token_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) { Write(level, text); });
}

FileLogSink::~FileLogSink() {
  // Unregister first: the callback holds `this` and writes to file_, so no line may come once the
  // file is closed.
  eng::Log::RemoveSink(token_);
  if (owned_) std::fclose(file_);
  else std::fflush(file_);
}

void FileLogSink::Flush() {
  std::fflush(file_);
  lastFlush_ = std::chrono::steady_clock::now();
}

std::string FileLogSink::FormatLine(eng::LogLevel level, std::string_view text) {
  std::string line;
  FormatInto(line, level, text);
  return line;
}

void FileLogSink::FormatInto(std::string& line, eng::LogLevel level, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  line.assign(eng::Log::LevelName(level));
  line += ' ';
  // Line breaks become spaces; other control bytes (a terminal's escapes among them) are shown,
  // not obeyed, whatever text a message carries.
  for (const char ch : text) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as negative and be escaped. An escape
    // byte, 0x1b, becomes \x1b: 0x1b >> 4 is 1, 0x1b & 15 is 11, 'b'.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n' || c == '\r') {
      line += ' ';
    } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
      line += "\\x";
      line += kHex[c >> 4];
      line += kHex[c & 15];
    } else {
      line += ch;
    }
  }
  line += '\n';
}

void FileLogSink::Write(eng::LogLevel level, std::string_view text) {
  if (static_cast<int>(level) < static_cast<int>(minLevel_)) return;
  // One per thread (the save file's writer logs too), kept so a run's lines allocate nothing.
  thread_local std::string line;
  FormatInto(line, level, text);
  std::fwrite(line.data(), 1, line.size(), file_);
  // The age is looked at only when a line is written; no timer runs.
  if (level != eng::LogLevel::Info || std::chrono::steady_clock::now() - lastFlush_ >= kFlushInterval) Flush();
}

}  // namespace platform

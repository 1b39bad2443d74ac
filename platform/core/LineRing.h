#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The newest lines of a log kept in a store of limited room (the browser's localStorage): at most
// `capacity` lines, oldest first, the oldest dropped as a new one comes.
class LineRing {
 public:
  explicit LineRing(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // The lines of stored text ("a\nb\n"), of which the newest `capacity` are kept; empty lines are skipped.
  void Load(std::string_view text);
  void Push(std::string_view line);
  // Every line, each ended by '\n'.
  const std::string& Text() const { return text_; }
  size_t size() const { return count_; }
  size_t capacity() const { return capacity_; }

 private:
  size_t capacity_;
  size_t count_ = 0;
  std::string text_;  // the lines as stored, so a write needs no joining
};

}  // namespace platform

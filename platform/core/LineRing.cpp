#include "platform/core/LineRing.h"

namespace platform {

void LineRing::Load(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) Push(std::string(text.substr(start, end - start)));
    start = end + 1;
  }
}

void LineRing::Push(std::string line) {
  // A line break inside would split one event in two when read back.
  for (char& c : line)
    if (c == '\n') c = ' ';
  lines_.push_back(std::move(line));
  while (lines_.size() > capacity_) lines_.pop_front();
}

std::string LineRing::Text() const {
  size_t total = 0;
  for (const std::string& l : lines_) total += l.size() + 1;
  std::string out;
  out.reserve(total);
  for (const std::string& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

}  // namespace platform

#include "platform/core/LineRing.h"

namespace platform {

void LineRing::Load(std::string_view text) {
  text_.clear();
  count_ = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) Push(text.substr(start, end - start));
    start = end + 1;
  }
}

void LineRing::Push(std::string_view line) {
  const size_t at = text_.size();
  text_ += line;
  // A line break inside would split one event in two when read back.
  for (size_t i = at; i < text_.size(); ++i)
    if (text_[i] == '\n') text_[i] = ' ';
  text_ += '\n';
  if (++count_ > capacity_) {
    text_.erase(0, text_.find('\n') + 1);
    --count_;
  }
}

}  // namespace platform

#pragma once
#include <string_view>

namespace eng {

// Opens an address in the system browser or mail program.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

}  // namespace eng

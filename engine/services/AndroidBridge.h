#pragma once
#include <string>
#include <string_view>

namespace eng {

// Calls a static method without arguments of an Android class. Where the class does not exist
// (every platform but Android) the call returns false with the reason in `error`.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual bool CallStatic(std::string_view className, std::string_view method, std::string& error) = 0;
};

}  // namespace eng

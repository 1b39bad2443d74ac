#pragma once
#include <string>

namespace eng {

// What the application knows about itself.
class AppInfo {
 public:
  virtual ~AppInfo() = default;
  virtual std::string Identifier() const = 0;   // e.g. "com.vantrel.dash"
  virtual std::string ProductName() const = 0;  // e.g. "Vantrel Dash"
  virtual std::string PlatformName() const = 0; // e.g. "Android", "LinuxPlayer"
};

}  // namespace eng

#pragma once
#include <string>

#include "engine/services/AndroidBridge.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Haptics.h"

namespace platform {

// The application's identity from the game settings, with the running shell's platform name.
class SettingsAppInfo : public eng::AppInfo {
 public:
  explicit SettingsAppInfo(std::string platformName) : platform_(std::move(platformName)) {}
  std::string Identifier() const override;
  std::string ProductName() const override;
  std::string PlatformName() const override { return platform_; }

 private:
  std::string platform_;
};

// Away from Android no Java class exists: every call is refused (and logged), so the game falls
// back to its own screens, e.g. its quit confirmation for "showExitDialog".
class NoAndroidBridge : public eng::AndroidBridge {
 public:
  bool CallStatic(std::string_view className, std::string_view method, std::string& error) override;
};

// No vibration motor: the desktop without a gamepad and the headless runs.
class NoHaptics : public eng::Haptics {
 public:
  bool Available() const override { return false; }
  void Pulse(float, float) override {}
};

}  // namespace platform

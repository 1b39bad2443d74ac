#pragma once
#include "engine/services/Haptics.h"

namespace platform::desktop {

class DesktopInput;

// The vibration of the desktop: the rumble of the first game controller plugged in that has one.
// `input` (which opens the controllers) must outlive it.
class SdlRumble : public eng::Haptics {
 public:
  static constexpr float kMaxSeconds = 2;  // a longer pulse is cut to this

  explicit SdlRumble(const DesktopInput& input) : input_(input) {}
  bool Available() const override;
  void Pulse(float seconds, float strength) override;

 private:
  const DesktopInput& input_;
};

}  // namespace platform::desktop

#pragma once
#include "engine/services/Haptics.h"

namespace platform::web {

// The phone's motor through navigator.vibrate. Desktop browsers have the call but no motor, so
// only a touch device with the call counts as able to vibrate.
class WebHaptics : public eng::Haptics {
 public:
  bool Available() const override;
  void Pulse(float seconds, float strength) override;
};

}  // namespace platform::web

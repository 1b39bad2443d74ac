#pragma once
#include "engine/Engine.h"

// An alternative double-tap recogniser reading the platform's per-touch tap count: a short touch
// is checked 0.2 s after its release and a second tap starts the Vantrel run.
class DoubleTapScript : public eng::Component {
 public:
  static constexpr float kMaxTapSeconds = 0.2f;  // touches at least this long are not taps

  float touchDuration = 0;  // seconds the current touch has been down
  eng::Touch touch;         // the last touch record read

  void Tick() override;

 private:
  eng::Sequence DoubleTap();
};

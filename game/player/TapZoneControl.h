#pragma once
#include "engine/Engine.h"
#include "game/player/SwipeDirection.h"

// Steering without swipes, for players who chose tap zones: a tap on the left or right third of
// the screen changes lane, on the middle's upper half jumps, on its lower half rolls; a second
// finger on the screen spends a charge on the Vantrel run. Acts only on the run screen while a run
// is played, and never on a tap that lands on a control (the pause button). The first run with
// tap zones shows them for a few seconds as a faint overlay. Sits on the main camera beside
// SwipeControl, whose Swiped it calls so the tutorial sees the move.
class TapZoneControl : public eng::Component {
 public:
  static constexpr float kOverlaySeconds = 4;  // scaled seconds the zones are shown, once

  eng::ObjRef overlay;  // the zones drawn faintly, hidden; set with the scene

  // The move a tap at `pos` (pixels, bottom-left origin) makes on a `width` x `height` screen.
  static SwipeDirection ZoneOf(eng::Vec2 pos, int width, int height);

  void Tick() override;
  void Disabled() override;

 private:
  void Move(SwipeDirection d);
  eng::Sequence ShowOverlay();

  bool pressed_ = false;      // a tap of the primary finger is under way
  eng::Vec2 pressPos_;        // pixels, where it went down
  bool overlayChecked_ = false;  // this run asked whether the zones were shown
};

#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"

namespace eng {
class World;
}

namespace platform {

// The keyboard's and the gamepad's focus in the menus: one control of the screen holds it and a
// ring is drawn around it. The arrows (or D-pad) move it to the nearest control that way, Tab and
// Shift+Tab go through the controls in reading order (rows top to bottom, each left to right).
// Only controls a press could reach count: visible, interactable and not under anything else.
// The ring shows once a key asks for it and goes when the pointer is used; while keys are in use
// a new screen gets the ring at its default control.
class FocusNavigator {
 public:
  enum class Move { Left, Right, Up, Down, Next, Previous };

  // Moves the focus; when the ring was hidden, or its control has left, it only shows at the
  // screen's default control (the biggest; the first in reading order among equals). False when
  // the screen has no control to focus.
  bool Go(eng::World& world, Move move);
  // The focused control's centre (game pixels) when the ring is shown on a control of this screen;
  // otherwise shows the ring at the default and returns false.
  bool Target(eng::World& world, eng::Vec2& centre);
  // The first control of `names` (object names or operations) a press could reach now.
  bool Find(eng::World& world, const std::string_view* names, size_t count, eng::Vec2& centre);
  // The pointer was used: the ring goes until a key asks for it again.
  void Hide() { shown_ = false; }
  bool shown() const { return shown_; }
  // Once a frame while shown: a control that has gone or been covered passes the ring on to the
  // screen's default (a new screen, a popup over the old one). `aside` (a run being played) keeps
  // the ring out of sight without forgetting that keys are in use.
  void Follow(eng::World& world, bool aside);
  // Where the ring goes (game pixels); false when hidden or its control cannot be reached.
  bool Ring(const eng::World& world, eng::ScreenRect& out) const;
  eng::ComponentId focused() const { return focused_; }
  // Controls (object names or operations) that take the ring first on a screen that has one, over
  // the biggest: the harmless answer of a question ("No" to quitting). Must outlive the navigator.
  void SetPreferred(const std::string_view* names, size_t count) { preferred_ = names, preferredCount_ = count; }

 private:
  struct Candidate {
    eng::ComponentId id;
    eng::ScreenRect rect;
    bool preferred = false;
  };
  void Collect(eng::World& world);
  bool Reachable(const eng::World& world, eng::ComponentId id, eng::ScreenRect& rect) const;
  int IndexOf(eng::ComponentId id) const;
  int DefaultIndex() const;

  std::vector<eng::ButtonInfo> buttons_;  // scratch, kept
  std::vector<Candidate> candidates_;     // the screen's reachable controls, in reading order
  eng::ComponentId focused_;
  bool shown_ = false;
  bool aside_ = false;
  int retryIn_ = 0;
  const std::string_view* preferred_ = nullptr;
  size_t preferredCount_ = 0;  // frames before a screen with nothing to focus is looked at again
};

}  // namespace platform

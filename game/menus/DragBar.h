#pragma once
#include <cstddef>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

class SettingsScreen;

// A settings level's bar taken by a finger or the mouse: from a press on it (the row's name and
// bar) until the release, the level follows the pointer along the bar in the row's steps. The −
// and + beside it stay for the keys and the focus ring.
class DragBar : public eng::Component {
 public:
  eng::Ref<SettingsScreen> screen;  // whose row it sets; set with the layout
  eng::ObjRef bar;                  // the bar the level is read along; set with the layout
  size_t row = 0;                   // the row in the settings table; set with the layout

  // The level `x` (game pixels) stands for on the bar: 0 at its left end to `steps` at its right.
  static int LevelAt(float x, const eng::ScreenRect& bar, int steps);

  bool dragging() const { return dragging_; }
  void Tick() override;
  void Disabled() override { dragging_ = false; }

 private:
  bool dragging_ = false;  // a press that began on it is held
};

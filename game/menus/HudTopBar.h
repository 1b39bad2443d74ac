#pragma once
#include <cstdint>

#include "engine/Engine.h"

namespace eng {
class Text;
}

// The run's top bar: pause control, score and coins. The screens over a run (the pause panel and
// the game-over screen) show the big banner where the bar is, so the bar steps aside while one is
// up, and so do the prompts along the bottom edge, where the small banner goes; the game-over
// screen shows the run's numbers on its own card, and the pause panel on the line this writes.
// Sits on the run screen's root.
class HudTopBar : public eng::Component {
 public:
  eng::ObjRef bar;                 // the bar's node; set with the layout
  eng::ObjRef bottom;              // the prompts along the bottom edge, under the small banner's place
  eng::ObjRef pausePanel;          // the run screen's pause panel; set with the layout
  eng::Ref<eng::Text> pauseLine;   // the pause panel's line with the run's score and coins

  void LateTick() override;

 private:
  // The prompts keep above what the shell covers at the bottom (UiSystem::bottomInset).
  void KeepPromptsClear();
  float liftedBy_ = 0;                         // reference px the prompts are raised by now, default 0
  int64_t shownScore_ = -1, shownCoins_ = -1;  // what the pause line says, so it is written only on a change
};

#pragma once
#include "game/menus/BaseMenu.h"

// The pause screen registered for PAUSEMENU. No flow pushes it (the HUD has its own pause panel);
// it serves a flow that pushes PAUSEMENU over the HUD, since its resume pops the front screen.
class PauseMenuScript : public BaseMenu {
 public:
  PauseMenuScript();

  void ResumeCallBack();
  void ReStart();
  void HomeCallBack();

  void Begin() override;
};

#pragma once
#include "game/menus/BaseMenu.h"

// The quit confirmation: "yes" ends the program, "no" goes back to the main menu. Each showing
// shows an interstitial and sends "Exit".
class ExitPanelScript : public BaseMenu {
 public:
  ExitPanelScript();
  void ExitYesBtnCallBack();
  void ExitNoBtnCallBack();
  void Begin() override;
};

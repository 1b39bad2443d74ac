#pragma once
#include "game/menus/BaseMenu.h"

// The quit confirmation: "yes" ends the program, "no" goes back to the main menu. Each showing
// shows an interstitial and sends "Exit".
class ExitPanelScript : public BaseMenu {
 public:
  static constexpr const char* kExitYesBtnCallBack = "ExitYesBtnCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kExitNoBtnCallBack = "ExitNoBtnCallBack";    // operation, spelt as its controls call it
  ExitPanelScript();
  void ExitYesBtnCallBack();
  void ExitNoBtnCallBack();
  void Begin() override;
};

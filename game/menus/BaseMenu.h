#pragma once
#include "engine/Engine.h"
#include "game/flow/GameStateId.h"

// Base of every screen. A screen is registered with the MenuManager under `state`; a popup is shown
// over the current screen, which stays visible and alive.
class BaseMenu : public eng::Component {
 public:
  BaseMenu();

  ScreenState state = ScreenState::MainMenu;  // the state this screen serves; set with its layout
  bool isPopup = false;                       // shown over the current screen; set with its layout

  // Default actions of a screen's back and forward controls.
  virtual void BackBtnPressed();
  virtual void NextButtonPressed();

  // Called by the MenuManager around every activation and deactivation; they do nothing. Screens
  // react to being shown in their own Enabled and Begin.
  void MenuWillAppear() {}
  void MenuDidAppear() {}
  void MenuWillDisappear() {}
  void MenuDidDisappear() {}
};

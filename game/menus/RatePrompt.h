#pragma once
#include "engine/Engine.h"

// The rate-the-game prompt of the game-over screen, over the results with time standing still.
// "Rate now" opens the store page and the game never asks again; "Not now" closes it. Sits beside
// GameOverPannel on the screen's root.
class RatePrompt : public eng::Component {
 public:
  // Operation names its controls and the autopilot call, spelt exactly as written.
  static constexpr const char* kRateUsYesCallBack = "rateUsYesCallBack";
  static constexpr const char* kRateUsNoCallBack = "rateUsNoCallBack";
  // Saved keys of the prompt.
  static constexpr const char* kRatedKey = "ratedTheGame";  // Prefs int: 1 once "yes" was answered

  RatePrompt();

  eng::ObjRef rateUsPop;  // the prompt; set with the screen's layout

  // Shows the prompt, time stopped, when it may be asked; false when it may not.
  bool Ask();
  // Whether the prompt may be asked now: until the player has once said yes.
  bool MayAsk() const;
  bool showing() const { return rateUsPop.activeSelf(); }

  void rateUsYesCallBack();
  void rateUsNoCallBack();

 private:
  bool answered_ = false;  // this showing's prompt was answered
};

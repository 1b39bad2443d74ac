#pragma once
#include "engine/Engine.h"

// Hides a dialogue a set time after this component is enabled, in real time, so it also goes
// while the game is paused. Enabled again before the time runs out, it starts a new wait.
class AutoDialogueOff : public eng::Component {
 public:
  float timeToOffDialogue = 3;  // real seconds before the dialogue is hidden, default 3
  eng::ObjRef Dialogue;         // the object to hide; set with the layout

  void Enabled() override;

 private:
  eng::Sequence WaitAndHide();
};

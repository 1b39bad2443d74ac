/*
 * Each enable cancels the running wait first; otherwise a dialogue reopened after 2 s would vanish
 * 1 s later.
 */
#include "game/menus/AutoDialogueOff.h"

void AutoDialogueOff::Enabled() {
  StopAllSequences();
  StartSequence(WaitAndHide());
}

eng::Sequence AutoDialogueOff::WaitAndHide() {
  co_await eng::WaitRealSeconds(timeToOffDialogue);
  Dialogue.SetActive(false);
}

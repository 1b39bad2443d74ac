/*
 * Runs a tween back and forth by reversing it whenever it finishes, between a Start and a Stop
 * that also switch the tween on and off.
 */
#include "game/menus/PingPongTween.h"

#include "engine/ui/Tween.h"

PingPongTween::PingPongTween() { RegisterOp(kTurn, [this] { Turn(); }); }

void PingPongTween::Start() {
  eng::Tween* tween = GetComponent<eng::Tween>();
  if (!tween) return;
  tween->SetEnabled(true);
  if (!tween->playing()) tween->PlayForward();
}

void PingPongTween::Stop() {
  eng::Tween* tween = GetComponent<eng::Tween>();
  if (!tween) return;
  tween->ResetToBeginning();
  tween->SetEnabled(false);
}

void PingPongTween::Turn() {
  eng::Tween* tween = GetComponent<eng::Tween>();
  // A disabled tween is left alone, so a turn arriving after Stop cannot restart it.
  if (!tween || !tween->enabled()) return;
  if (tween->progress() >= 1)
    tween->PlayReverse();
  else
    tween->PlayForward();
}

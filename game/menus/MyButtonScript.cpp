/*
 * A press sets the pending flag and schedules CallTarget by name, which clears the flag before it
 * calls the target's operation, so the next press counts again.
 */
#include "game/menus/MyButtonScript.h"

namespace {
const eng::Name kCallTarget("CallTarget");
}

MyButtonScript::MyButtonScript() { RegisterOp(kCallTarget, [this] { CallTarget(); }); }

void MyButtonScript::PointerDown() {
  if (!scriptToCall || pending_) return;
  if (eng::AudioChannel* sound = soundOnClick.get()) sound->Play();
  pending_ = true;
  Invoke(kCallTarget, kCallDelay);
}

void MyButtonScript::CallTarget() {
  pending_ = false;
  if (eng::Component* target = scriptToCall.get()) target->CallOp(eng::Name(methodToInvoke));
}

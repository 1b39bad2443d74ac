#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioChannel.h"

// A button made of a collider: a pointer press on it plays a sound and calls a named operation of
// another component 0.2 scaled seconds later. Presses while that call is pending are ignored, so a
// double press never buys or charges twice.
class MyButtonScript : public eng::Component {
 public:
  static constexpr double kCallDelay = 0.2;  // scaled seconds from the press to the call

  MyButtonScript();
  eng::Ref<eng::Component> scriptToCall;     // whose operation is called; none disables the button
  std::string methodToInvoke;                // the operation's name
  eng::Ref<eng::AudioChannel> soundOnClick;  // played at the press when set

  bool pending() const { return pending_; }

  void PointerDown() override;
  // The pending call goes with the object; the button takes presses again when it is back.
  void Disabled() override { pending_ = false; }

 private:
  void CallTarget();
  bool pending_ = false;
};

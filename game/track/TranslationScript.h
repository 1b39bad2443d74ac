#pragma once
#include "engine/Engine.h"

// Back-and-forth motion along a line in the object's local x-y plane, stepped with physics;
// optionally blinks the object's renderer at the ends of the swing.
class TranslationScript : public eng::Component {
 public:
  static constexpr float kStepDivisor = 300;  // amplitude change per physics step is speed / 300
  static constexpr int kBlinkPeriod = 6;      // ends of the swing per visible half swing

  float speed = 3;                  // see kStepDivisor; default 3
  bool translate = false;           // motion on; default false
  float angle = 0;                  // degrees of the line; radians, sign flipped, from Begin on
  float distance = 1;               // units, half length of the swing; default 1
  float radius = 0;                 // units, current signed offset along the line
  int direction = -1;               // +1 or -1; default -1
  eng::Vec2 initialPoint;           // local x and y at Begin
  bool startFromBeginning = false;  // blink the renderer at the ends; default false
  bool randomDirection = true;      // start in a random sense; default true
  int counter = 0;                  // ends of the swing reached so far

  void Begin() override;
  void PhysicsTick() override;
};

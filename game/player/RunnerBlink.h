#pragma once
#include "engine/Engine.h"

// A brief blink of the runner's model while a revive or a save lets her pass through obstacles,
// so the player sees that the grace is on. Sits on the runner's root; blinks in scaled time, so a
// pause holds it.
class RunnerBlink : public eng::Component {
 public:
  static RunnerBlink* Instance();

  double seconds = 1.0;  // s of blinking from a Start, default 1
  double period = 0.16;  // s of one off-and-on, default 0.16 (about six a second)

  eng::ObjRef model;  // the runner's drawn model; set with the scene

  void Start();
  bool blinking() const { return left_ > 0; }

  void Init() override;
  void Tick() override;
  void Disabled() override;

 private:
  void Show(bool shown);
  double left_ = 0;  // scaled s of blinking left
  static eng::InstanceCache<RunnerBlink> instance_;
};

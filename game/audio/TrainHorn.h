#pragma once
#include "engine/Engine.h"

// Sounds a horn, with its caption, when a train stands in the runner's lane a moment ahead: a
// warning a player can hear (or read) before it is near enough to see well. Once per train. It
// sits on the runner and looks along her lane each frame of a run.
class TrainHorn : public eng::Component {
 public:
  static constexpr const char* kCaption = "Horn: train ahead";
  float warnSeconds = 1.6f;  // seconds ahead at her speed that a train is announced, default 1.6
  float eyeHeight = 1.2f;    // world units above her feet the look goes along, default 1.2

  void Tick() override;

 private:
  eng::ObjectId lastTrain_;  // the train last announced
};

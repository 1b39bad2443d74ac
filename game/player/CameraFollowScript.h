#pragma once
#include "engine/Engine.h"

// Keeps the main camera a fixed distance behind the runner, eases it sideways after lane changes
// and lets it follow the runner's height smoothly, snapping to the ground level while running or
// flying. Stays still on any screen but the run screen.
class CameraFollowScript : public eng::Component {
 public:
  static constexpr float kMaxHeightSpeed = 50;  // units/s the camera's ground level may change

  eng::ObjRef target;            // the runner's root; set with the scene
  float distance = 0;            // units along the track; own z − target z at Init
  float height = 0;              // units above the runner's ground level; own y at Init
  float currentHeight = 0;       // units, height offset used for placement; height at Init
  float horizontalSpeed = 2;     // per second, easing rate of the sideways and height smoothing
  float currentXPos = 0;         // units, smoothed x
  float currentBaseHeight = 0;   // units, smoothed ground level under the camera
  float baseHeight = 0;          // units, the ground level being followed

  void Init() override;
  void LateTick() override;
};

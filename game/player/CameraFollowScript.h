#pragma once
#include <vector>

#include "engine/Engine.h"

// Keeps the main camera a fixed distance behind the runner, eases it sideways after lane changes
// and lets it follow the runner's height smoothly, snapping to the ground level while running or
// flying; the higher it is, the more it looks down. Stays still on any screen but the run screen.
//
// It never passes through a sign over the track: while one is near ahead it holds its height
// below or above the sign's board (a jetpack flight rises or lands a moment later), and one met
// at the board's height is left by the nearer side.
class CameraFollowScript : public eng::Component {
 public:
  static constexpr float kMaxHeightSpeed = 50;      // units/s the camera's ground level may change
  static constexpr double kGantryLookAhead = 30;    // units ahead of the camera a sign starts to hold it
  static constexpr double kGantryClearBelow = 1.5;  // units kept under a sign's board
  static constexpr double kGantryClearAbove = 5;    // units kept over it: from just above, its face fills the lower screen

  eng::ObjRef target;            // the runner's root; set with the scene
  float distance = 0;            // units along the track; own z − target z at Init
  float height = 0;              // units above the runner's ground level; own y at Init
  float currentHeight = 0;       // units, height offset used for placement; height at Init
  float horizontalSpeed = 2;     // per second, easing rate of the sideways and height smoothing
  float currentXPos = 0;         // units, smoothed x
  float currentBaseHeight = 0;   // units, smoothed ground level under the camera
  float baseHeight = 0;          // units, the ground level being followed
  float groundPitch = 14;        // degrees down while running on the ground; set with the scene, default 14
  float flightPitch = 27;        // degrees down at a flight's height: more track, less empty sky; default 27

  void Init() override;
  void LateTick() override;

 private:
  // The camera's y this frame: `want`, held clear of the signs near ahead of a camera at `camZ`.
  float ClearOfGantries(float want, double camZ, float maxStep);

  float placedY_ = 0;                   // units, the y this script placed the camera at last
  std::vector<eng::ObjectId> gantries_;  // scratch of the signs' lookup; room kept from Init
};

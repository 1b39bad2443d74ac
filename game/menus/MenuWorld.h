#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The street behind the menus: shown, with the runner standing in her picked look and the main
// camera drifting slowly round her, until a run starts; then hidden, and the camera handed back
// to the chase camera exactly where the scene placed it.
class MenuWorld : public eng::Component {
 public:
  eng::ObjRef set;             // the street and the standing runner; set with the scene
  eng::ObjRef camera;          // the main camera; set with the scene
  eng::Vec3 focus{0, 2.4, 0};  // what the camera looks at, world units, default her chest
  float radius = 24;           // world units from the focus, default 24
  float height = 3;            // world units above the focus, default 3
  float yaw = 25;              // degrees round from straight in front of her, default 25
  float sway = 12;             // degrees the drift swings either way, default 12
  float swaySeconds = 18;      // real seconds of one swing there and back, default 18
  // Where she stands on the screen: the camera looks this far above and to the left of her, so
  // she stands low and to the right, clear of the menu's panels. Degrees.
  float aimUp = 23;            // default 23
  float aimLeft = 8;           // default 8

  void Begin() override;
  void LateTick() override;

  bool showing() const { return showing_; }

 private:
  static bool MenuTime();
  void Show(bool shown);

  bool showing_ = false;
  eng::Vec3 cameraPosition_;  // where the scene placed the camera
  eng::Quat cameraRotation_;
  double age_ = 0;            // real seconds shown
};

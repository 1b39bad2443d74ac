#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

// A perspective camera looking along its object's forward (+z) with its up (+y). Screen positions
// are pixels with the origin at the bottom-left, as pointer positions.
class Camera final : public Component {
 public:
  double fieldOfView = 60;          // degrees, vertical; default 60
  double nearClip = 0.3;            // world units; default 0.3
  double farClip = 1000;            // world units; default 1000
  uint32_t cullingMask = kAllLayers;  // layers it draws (bit n: layer n); default all
  bool isMain = false;              // the camera the player looks through; default false
  Color backgroundColor = Color::Rgb(0x000000);  // what it clears to; default black

  // The ray from the near plane through a pixel, world space.
  Ray ScreenPointToRay(Vec2 pixel, int screenWidth, int screenHeight) const;
  // x, y: pixels; z: world units in front of the camera (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;
  // The inverse: a pixel and a distance in front of the camera, as a world point.
  Vec3 ScreenToWorldPoint(const Vec3& screen, int screenWidth, int screenHeight) const;
  bool Draws(int layer) const { return LayerInMask(layer, cullingMask); }

  // The first active main camera, in creation order, or nullptr.
  static Camera* Main(const World& world);

 private:
  // The direction through a pixel in camera space, with z = 1.
  Vec3 CameraDirection(double px, double py, int screenWidth, int screenHeight) const;
};

}  // namespace eng

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

// The scene's fog and ambient light; one per world, placed by the scene.
class RenderSettings : public Component {
 public:
  bool fog = false;                              // default off
  Color fogColor = Color::Rgb(0x808080);         // default mid grey
  double fogStartDistance = 0;                   // world units from the camera; default 0
  double fogEndDistance = 300;                   // world units from the camera; default 300
  Color ambientLight = Color::Rgb(0x333333);     // default dark grey

  // Linear fog: 1 = clear, 0 = fully fogged, at `distance` world units from the camera.
  float FogFactor(double distance) const;

  // The world's settings, or nullptr when its scene placed none.
  static RenderSettings* Find(const World& world);

  void Init() override;
};

}  // namespace eng

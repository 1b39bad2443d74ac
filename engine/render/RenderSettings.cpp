/*
 * Computes linear fog and warns when a second settings component starts up in a world.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/World.h"

namespace eng {

float RenderSettings::FogFactor(double distance) const {
  if (!fog) return 1.0f;
  double span = fogEndDistance - fogStartDistance;
  // Without a positive span, fog is a hard step at the start distance.
  if (span <= 0) return distance < fogStartDistance ? 1.0f : 0.0f;
  // From 0 to 300, distance 75 gives 0.75.
  return Clamp01(static_cast<float>((fogEndDistance - distance) / span));
}

RenderSettings* RenderSettings::Find(const World& world) { return world.FindComponent<RenderSettings>(); }

void RenderSettings::Init() {
  RenderSettings* first = Find(world());
  if (first && first != this) Log::Warning("a second RenderSettings in the world; the first one is used");
}

}  // namespace eng

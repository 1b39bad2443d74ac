#pragma once
#include "engine/Engine.h"

// Hands the track's curvature (GameManager::platformCurveAmount) to the shared material of its
// object's renderer as "_QOffset"; every object sharing that material bends with it.
class SetShaderOffsets : public eng::Component {
 public:
  void Begin() override;
};

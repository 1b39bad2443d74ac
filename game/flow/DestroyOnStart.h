#pragma once
#include "engine/Engine.h"

// Removes its object as soon as the scene starts (editor-only helpers in scene data).
class DestroyOnStart : public eng::Component {
 public:
  void Init() override { world().Destroy(objectId()); }
};

#pragma once
#include "engine/Engine.h"

// Marks its object to survive scene loads.
class KeepAcrossScenes : public eng::Component {
 public:
  void Begin() override { world().KeepAlive(objectId()); }
};

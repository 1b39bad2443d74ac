#pragma once
#include <vector>

#include "engine/Engine.h"

// One pool of reusable objects (trains of one colour, barricades, coins). An object is free while
// its own active flag is off; the caller of GetObject places it and switches it on, and whatever
// switches it off gives it back. A pool never shrinks.
class ObjectPooling : public eng::Component {
 public:
  std::vector<eng::TemplateId> objectToPool;  // the variants this pool makes; set with the scene
  std::vector<eng::ObjectId> objectArrayList;  // every object this pool made, in creation order
  size_t initialSize = 0;                     // objects made at Init; default 0

  // A free, switched-off object of the pool, made (under the pool's object) when none is free;
  // nullptr only when the pool has no template.
  eng::SceneObject* GetObject();
  // Objects of this pool now switched on.
  int ActiveCount() const;

  void Init() override;

 private:
  eng::SceneObject* Make();
};

#pragma once
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class MeshRenderer;
class World;

// The mesh renderers to draw: each joins when it becomes active and enabled and leaves when it
// stops being so, as colliders do with physics, so a frame never looks through the scene for them.
class RenderRegistry {
 public:
  explicit RenderRegistry(World& world);

  void Add(MeshRenderer& r);
  void Remove(MeshRenderer& r);
  size_t size() const { return ids_.size(); }
  // Calls fn(const MeshRenderer&) for each one shown now, in no particular order.
  template <class Fn>
  void ForEach(Fn&& fn) const;

 private:
  const MeshRenderer* Live(ComponentId id) const;

  World& world_;
  std::vector<ComponentId> ids_;
};

template <class Fn>
void RenderRegistry::ForEach(Fn&& fn) const {
  for (ComponentId id : ids_)
    if (const MeshRenderer* r = Live(id)) fn(*r);
}

}  // namespace eng

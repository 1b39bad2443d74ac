/*
 * Keeps a dense list of renderer ids while each renderer stores its own index, so adding and
 * removing need no search.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace eng {

RenderRegistry::RenderRegistry(World& world) : world_(world) { ids_.reserve(2048); }

void RenderRegistry::Add(MeshRenderer& r) {
  // A second Add is ignored, so no renderer is listed twice.
  if (r.slot_ >= 0) return;
  r.slot_ = static_cast<int32_t>(ids_.size());
  ids_.push_back(r.id());
}

void RenderRegistry::Remove(MeshRenderer& r) {
  if (r.slot_ < 0) return;
  const size_t i = static_cast<size_t>(r.slot_);
  r.slot_ = -1;
  // The last id fills the gap: removing slot 1 of 4 moves the id in slot 3 to slot 1.
  if (i + 1 < ids_.size()) {
    ids_[i] = ids_.back();
    if (auto* moved = static_cast<MeshRenderer*>(world_.GetComponent(ids_[i]))) moved->slot_ = static_cast<int32_t>(i);
  }
  ids_.pop_back();
}

const MeshRenderer* RenderRegistry::Live(ComponentId id) const {
  // Ids come from registered renderers; a freed slot's new generation never matches.
  const auto* r = static_cast<const MeshRenderer*>(world_.GetComponent(id));
  return r && r->visible() ? r : nullptr;
}

}  // namespace eng

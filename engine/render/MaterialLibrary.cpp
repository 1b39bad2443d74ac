/*
 * Looks materials up by a linear search on their names and makes missing ones on request.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/scene/World.h"

namespace eng {

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
  // Searching first keeps names unique here, so callers asking for one name share one material.
  if (auto m = Find(name)) return m;
  materials_.push_back(std::make_shared<Material>(std::string(name)));
  return materials_.back();
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  for (const auto& m : materials_)
    if (m->name() == name) return m;
  return nullptr;
}

MaterialLibrary* MaterialLibrary::Find(const World& world) { return world.FindComponent<MaterialLibrary>(); }

}  // namespace eng

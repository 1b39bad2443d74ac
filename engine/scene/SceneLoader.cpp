/*
 * Keeps scene builders in a plain list searched by name; registering a known name swaps its
 * builder in place, so a name has at most one entry.
 */
#include "engine/scene/SceneLoader.h"

namespace eng {

void SceneLoader::Register(std::string name, Builder builder) {
  for (auto& e : scenes_)
    if (e.name == name) {
      e.builder = std::move(builder);
      return;
    }
  scenes_.push_back({std::move(name), std::move(builder)});
}

bool SceneLoader::Has(std::string_view name) const { return Find(name) != nullptr; }

const SceneLoader::Builder* SceneLoader::Find(std::string_view name) const {
  for (auto& e : scenes_)
    if (e.name == name) return &e.builder;
  return nullptr;
}

}  // namespace eng

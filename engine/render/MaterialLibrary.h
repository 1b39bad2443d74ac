#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

// The named materials of a world, placed by the scene (keep its object alive to share them across
// scenes). Renderers hold shared references, so a material outlives the library while used.
class MaterialLibrary : public Component {
 public:
  // The material of that name, made on first use.
  std::shared_ptr<Material> Get(std::string_view name);
  // The material of that name, or nullptr.
  std::shared_ptr<Material> Find(std::string_view name) const;
  // In the order they were made.
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }

  // The world's library, or nullptr when its scene placed none.
  static MaterialLibrary* Find(const World& world);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace eng

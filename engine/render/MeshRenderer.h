#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Name.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

// Draws a mesh at its object with a (usually shared) material. Shown while it is active and
// enabled; drawn by the cameras whose culling mask holds its object's layer.
class MeshRenderer : public Component {
 public:
  Name mesh;                           // mesh name; default none (draws nothing)
  std::shared_ptr<Material> material;  // shared with every renderer holding it; default none

  bool visible() const { return IsActiveAndEnabled(); }
  int layer() const;

  void Enabled() override;
  void Disabled() override;

 private:
  friend class RenderRegistry;
  int32_t slot_ = -1;  // index in the world's RenderRegistry, -1 while not shown
};

}  // namespace eng

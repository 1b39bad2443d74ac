#include "engine/render/MeshRenderer.h"

#include "engine/scene/World.h"

namespace eng {

int MeshRenderer::layer() const { return object().layer(); }

}  // namespace eng

/*
 * Adds itself to the world's registry when enabled and takes itself out when disabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/World.h"

namespace eng {

int MeshRenderer::layer() const { return object().layer(); }

void MeshRenderer::Enabled() { world().renderables().Add(*this); }
void MeshRenderer::Disabled() { world().renderables().Remove(*this); }

}  // namespace eng

#pragma once
#include <cstdint>

#include "engine/core/Name.h"

namespace content {

// What a material's texture name means for the flat-shaded meshes: the colours that replace the
// Primary and Secondary parts of a mesh (a runner's shirt and shorts). Any other part keeps its
// baked colour; the material colour tints everything.
struct Look {
  uint32_t primary = 0xFFFFFF;    // RGB
  uint32_t secondary = 0xFFFFFF;  // RGB
};

// "runner0" .. "runner4" and "runnerVantrel" are the runner's looks; no texture or an unknown one
// keeps the default look (a teal shirt and navy shorts) so an unset runner never shows white.
Look LookForTexture(eng::Name texture);

}  // namespace content

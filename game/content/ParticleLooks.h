#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

// How each particle effect of the game looks, as plain maths: the renderer asks where each of an
// effect's particles is at a moment of its play and draws it as a glowing quad. No textures, no
// state: the same effect at the same moment always looks the same.
namespace content {

struct Particle {
  eng::Vec3 offset;  // world units from the effect's object
  float size = 0;    // world units across
  uint32_t rgb = 0xFFFFFF;
  float alpha = 1;
};

// Particles an effect throws, 0 for a name without a look.
int ParticleCount(std::string_view effect);
// Particle `i` at `t` seconds into a play of `duration` seconds; `tint` (0xRRGGBB) colours the
// effects that take one (a power's burst).
Particle ParticleAt(std::string_view effect, int i, float t, float duration, uint32_t tint);

}  // namespace content

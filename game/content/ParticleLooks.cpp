#include "game/content/ParticleLooks.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

enum class Motion { Burst, Ring };
constexpr float kGroundBelow = 2.2f;  // world units from an effect's origin down to the ground

struct Look {
  std::string_view name;
  int count;
  Motion motion;
  float speed;    // units per second outward (a ring's radius for Ring)
  float gravity;  // units per second squared, negative pulls down (a ring's rise for Ring)
  float size;     // units across at the start
  uint32_t colours[4];  // 0 = the tint
};

constexpr Look kLooks[] = {
    {"coin_sparkle", 12, Motion::Burst, 6, 0, 0.8f, {0xFFD23F, 0xFFFFFF, 0xFFF3B0, 0xFFD23F}},
    {"power_burst", 32, Motion::Burst, 10, -4, 1.1f, {0, 0xFFFFFF, 0, 0xFFF3B0}},
    {"player_save", 18, Motion::Ring, 2.6f, 3, 0.7f, {0xB388FF, 0xE0CCFF, 0xB388FF, 0xFFFFFF}},
    {"crash", 20, Motion::Burst, 10, -18, 0.7f, {0xFFFFFF, 0xFF9F1C, 0xE63946, 0xFFD23F}},
    {"revive", 22, Motion::Ring, 2.8f, 5, 0.7f, {0x2EC4B6, 0xFFFFFF, 0x8EF0E6, 0x2EC4B6}},
    {"new_best", 28, Motion::Burst, 8, -10, 0.6f, {0xFF9F1C, 0x2EC4B6, 0xFFD23F, 0xB388FF}},
};

const Look* Find(std::string_view name) {
  for (const Look& l : kLooks)
    if (l.name == name) return &l;
  return nullptr;
}

// A fixed pseudo-random number in 0..1 for particle i and a salt.
float Hash(int i, int salt) {
  uint32_t h = static_cast<uint32_t>(i) * 747796405u + static_cast<uint32_t>(salt) * 2891336453u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

int ParticleCount(std::string_view effect) {
  const Look* l = Find(effect);
  return l ? l->count : 0;
}

Particle ParticleAt(std::string_view effect, int i, float t, float duration, uint32_t tint) {
  Particle p;
  const Look* l = Find(effect);
  if (!l || duration <= 0) return p;
  const float k = std::clamp(t / duration, 0.0f, 1.0f);
  const uint32_t c = l->colours[i % 4];
  p.rgb = c == 0 ? tint : c;
  p.alpha = 1 - k * k;
  p.size = l->size * std::sqrt(1 - k) * (0.7f + 0.6f * Hash(i, 3));
  constexpr float kTau = 6.2831853f;
  if (l->motion == Motion::Ring) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(l->count) + t * 4;
    const float r = l->speed * (0.6f + 0.4f * k);
    p.offset = {r * std::cos(a), 0.5f + l->gravity * t * (0.6f + 0.8f * Hash(i, 1)), r * std::sin(a)};
  } else {
    // Mostly upward and outward, never into the ground.
    const float yaw = kTau * Hash(i, 1), up = 0.15f + 0.85f * Hash(i, 2);
    const float across = std::sqrt(1 - up * up);
    const float v = l->speed * (0.55f + 0.45f * Hash(i, 4));
    // Effects start about chest high: falling ones settle on the ground, not under it.
    const float y = std::max(up * v * t + 0.5f * l->gravity * t * t, -kGroundBelow);
    p.offset = {across * std::cos(yaw) * v * t, y, across * std::sin(yaw) * v * t};
  }
  return p;
}

}  // namespace content

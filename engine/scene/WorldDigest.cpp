/*
 * Folds a world's state into one running 64-bit hash, in a fixed order: clocks, random source,
 * objects, then saved entries. The order of these steps is part of the result, so moving, adding
 * or dropping one changes the digest.
 */
#include "engine/scene/WorldDigest.h"

#include "engine/core/Fnv64.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"

namespace eng {

uint64_t WorldDigest::Of(World& world) {
  Fnv64 h;
  const Time& t = world.time();
  h.U64(static_cast<uint64_t>(t.frame));
  h.F64(t.time);
  h.F64(t.realTime);
  h.F64(t.scale);
  Random copy = world.random();  // a copy: digesting leaves the run's own sequence alone
  // The next draw stands in for the generator's state.
  h.U64(copy.NextU64());
  h.U64(world.ObjectCount());
  world.ForEachObject([&h](const SceneObject& o) {
    h.Str(o.name());
    h.U64(o.activeSelf() ? 1 : 0);
    const Vec3& p = o.localPosition();
    const Quat& q = o.localRotation();
    const Vec3& s = o.localScale();
    for (double v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) h.F64(v);
  });
  for (const auto& [key, value] : world.prefs().Entries()) {
    if (Prefs::IsAside(key)) continue;  // a recording kept beside the game is not its state
    h.Str(key);
    // The type goes in ahead of the value, so an Int and a Float with equal bits still feed the
    // hash differently.
    h.U64(static_cast<uint64_t>(value.type));
    switch (value.type) {
      case PrefValue::Type::Int: h.U64(static_cast<uint64_t>(static_cast<int64_t>(value.i))); break;
      case PrefValue::Type::Float: h.F32(value.f); break;
      case PrefValue::Type::String: h.Str(value.s); break;
    }
  }
  return h.value();
}

std::string WorldDigest::Hex(uint64_t digest) {
  char out[17];
  // Copies the digits into the returned string before the local buffer goes out of scope.
  return std::string(Fnv64::Hex(digest, out));
}

}  // namespace eng

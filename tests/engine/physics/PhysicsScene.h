#pragma once
// Small builders for physics tests: boxes and movers placed in world units.
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RampCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// A root object at `center` with a box collider of `size`.
inline eng::BoxCollider& AddBox(eng::World& w, const std::string& name, eng::Vec3 center, eng::Vec3 size,
                                bool trigger = false, eng::Name tag = {}) {
  auto& o = w.Create(name);
  o.SetPosition(center);
  o.SetTag(tag);
  auto& box = o.Add<eng::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// A solid box given by its corners.
inline eng::BoxCollider& AddSolid(eng::World& w, const std::string& name, eng::Vec3 min, eng::Vec3 max) {
  return AddBox(w, name, (min + max) * 0.5, max - min);
}

// A runner: a 2 x 1 x 1 mover whose feet are at `feet`.
inline eng::CharacterMover& AddRunner(eng::World& w, eng::Vec3 feet, eng::Name tag = "Player") {
  auto& o = w.Create("runner");
  o.SetPosition(feet);
  o.SetTag(tag);
  return o.Add<eng::CharacterMover>();
}

}  // namespace physics_test

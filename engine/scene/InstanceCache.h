#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace eng {

// The live T behind a static `Instance()`: the cached one while it lives, otherwise the first
// active T of the current world, which is then cached. A lookup that finds none is remembered
// until a scene loads or a T becomes active, so asking for an absent object every frame costs
// nothing after the first time. A T registers itself by assignment (`instance_ = this;` in Init).
template <class T>
class InstanceCache {
 public:
  InstanceCache& operator=(T* c) {
    ref_ = c;
    missed_ = false;
    return *this;
  }
  // The cached one, without looking.
  T* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  void Reset() {
    ref_.Reset();
    missed_ = false;
  }

  T* Find() {
    if (T* live = ref_.get()) return live;
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    const uint64_t stamp = w->FindStamp(TypeKeyOf<T>());
    if (missed_ && missWorld_ == w->serial() && missStamp_ == stamp) return nullptr;
    T* found = w->FindComponent<T>();
    ref_ = found;
    missed_ = found == nullptr;
    missWorld_ = w->serial();
    missStamp_ = stamp;
    return found;
  }

 private:
  Ref<T> ref_;
  bool missed_ = false;
  uint32_t missWorld_ = 0;
  uint64_t missStamp_ = 0;
};

}  // namespace eng

#pragma once
#include <type_traits>

#include "engine/scene/World.h"

namespace eng {

// A weak reference to a component: reads as empty once the component is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c)  // NOLINT
      : id_(c ? static_cast<const Component*>(c)->id() : ComponentId{}),
        world_(c ? static_cast<const Component*>(c)->world().serial() : 0) {}
  Ref(T& c) : Ref(&c) {}                                                          // NOLINT
  T* get() const {
    World* w = World::CurrentOrNull();
    if (!w || id_.IsNull() || w->serial() != world_) return nullptr;
    return static_cast<T*>(w->GetComponent(id_));
  }
  T* operator->() const {
    T* p = get();
    ENG_CHECK(p != nullptr, "empty component reference used");
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  ComponentId id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_ && world_ == o.world_; }

 private:
  ComponentId id_;
  uint32_t world_ = 0;
};

// A weak reference to a scene object. The helpers do nothing on an empty reference, so optional
// scene links ("set with the scene") can be used without a test at every call.
class ObjRef {
 public:
  ObjRef() = default;
  // An id means an object of the current world.
  ObjRef(ObjectId id) : id_(id), world_(CurrentSerial()) {}                              // NOLINT
  ObjRef(const SceneObject* o) : id_(o ? o->id() : ObjectId{}), world_(CurrentSerial()) {}  // NOLINT
  ObjRef(const SceneObject& o) : id_(o.id()), world_(o.world().serial()) {}               // NOLINT
  SceneObject* get() const {
    World* w = World::CurrentOrNull();
    return w && w->serial() == world_ ? w->Get(id_) : nullptr;
  }
  SceneObject* operator->() const {
    SceneObject* p = get();
    ENG_CHECK(p != nullptr, "empty object reference used");
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const ObjRef& o) const { return id_ == o.id_ && world_ == o.world_; }

  void SetActive(bool active) const {
    if (SceneObject* o = get()) o->SetActive(active);
  }
  bool activeSelf() const {
    SceneObject* o = get();
    return o && o->activeSelf();
  }
  bool activeInHierarchy() const {
    SceneObject* o = get();
    return o && o->activeInHierarchy();
  }
  template <class T>
  T* Get() const {
    SceneObject* o = get();
    return o ? o->Get<T>() : nullptr;
  }

 private:
  static uint32_t CurrentSerial() {
    World* w = World::CurrentOrNull();
    return w ? w->serial() : 0;
  }
  ObjectId id_;
  uint32_t world_ = 0;
};

}  // namespace eng

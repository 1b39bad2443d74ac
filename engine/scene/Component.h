#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Name.h"
#include "engine/scene/Sequence.h"

namespace eng {

class SceneObject;
class World;
struct ContactInfo;

uint32_t NextTypeKey();
template <class T>
uint32_t TypeKeyOf() {
  static const uint32_t key = NextTypeKey();
  return key;
}

// The per-frame hooks a component type overrides, so the frame loop calls only those that do.
enum FrameHooks : uint8_t { kTickHook = 1, kLateTickHook = 2, kPhysicsTickHook = 4, kAllFrameHooks = 7 };

// A piece of behaviour attached to a SceneObject. The hooks are called by the World's frame loop in
// the order written down in World.cpp. Owned by the World; refer to it through Ref<T>.
class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Lifecycle hooks.
  virtual void Init() {}         // once, when its object is first active
  virtual void Enabled() {}      // each time it becomes active and enabled
  virtual void Begin() {}        // once, before its first Tick
  virtual void Tick() {}         // every frame
  virtual void LateTick() {}     // every frame, after every Tick and the due scheduled calls
  virtual void PhysicsTick() {}  // every fixed physics step
  virtual void Contact(const ContactInfo&) {}  // a trigger overlap of its object started
  virtual void PointerDown() {}  // the primary pointer went down on its object's collider
  virtual void Disabled() {}     // it stops being active and enabled
  virtual void Destroyed() {}    // at the end of the frame of its destroy
  virtual void ApplicationPause(bool /*paused*/) {}
  virtual void ApplicationQuit() {}
  virtual void Gui() {}          // immediate-mode debug drawing

  ComponentId id() const { return id_; }
  ObjectId objectId() const { return owner_; }
  SceneObject& object() const;
  World& world() const { return *world_; }
  std::string TypeName() const;
  // The class name in a type's mangled name, e.g. "platform::TestAdView"; other names as they are.
  static std::string ReadableTypeName(std::string_view mangled);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy, enabled, and not waiting to be destroyed.
  bool IsActiveAndEnabled() const;

  // Operations callable by name (scheduled calls, buttons). Unknown names are logged, never fatal.
  void RegisterOp(Name name, Callback<void()> fn);
  bool HasOp(Name name) const;
  bool CallOp(Name name);

  // Scheduled calls of this component's own operations, in scaled seconds.
  void Invoke(Name op, double delay);
  void InvokeRepeating(Name op, double delay, double rate);
  void CancelInvoke(Name op);
  void CancelInvoke();
  bool IsInvoking(Name op) const;

  // Timed sequences owned by this component; killed when it is disabled or destroyed.
  SequenceId StartSequence(Sequence seq);
  void StopSequence(SequenceId id);
  void StopAllSequences();

  template <class T>
  T* GetComponent() const;

 protected:
  // Begin runs again at the next Begin phase, as for a new component: a pooled object handed
  // out again starts over.
  void BeginAgain();

 private:
  friend class World;
  World* world_ = nullptr;
  ComponentId id_;
  ObjectId owner_;
  uint32_t typeKey_ = 0;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool initDone_ = false;
  bool enabledCalled_ = false;  // Enabled ran and Disabled has not yet
  bool begun_ = false;
  bool waitingForActive_ = false;  // out of the begin queue until it is active and enabled
  bool pendingDestroy_ = false;
  bool dead_ = false;           // freed at this flush
  bool queuedInit_ = false;     // waiting for the end of a build
  struct Op {
    Name name;
    Callback<void()> fn;
  };
  std::vector<Op> ops_;
};

}  // namespace eng

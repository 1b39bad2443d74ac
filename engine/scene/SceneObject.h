#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Name.h"

namespace eng {

class Component;
class World;

// An object of the running scene: name, tag, active flag, transform, children and components.
// Owned by its World; refer to it through ObjectId / ObjRef, never keep the reference past a frame.
class SceneObject {
 public:
  ObjectId id() const { return id_; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Name tag() const { return tag_; }
  void SetTag(Name tag);
  int layer() const { return layer_; }  // culling layer, default 0
  void SetLayer(int layer) { layer_ = layer; }

  // Switching an object off hides it and stops its components' hooks; on again runs `Enabled`.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsPendingDestroy() const { return pendingDestroy_; }
  bool IsKeptAlive() const;

  // Transform. Positions are world units (doubles), rotations unit quaternions, scale factors.
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkMoved();
  }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = q;
    MarkTurned();
  }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkMoved();
  }
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 lossyScale() const;

  // Hierarchy.
  ObjectId parent() const { return parent_; }
  SceneObject* parentObject() const;
  // keepWorld: keep the world placement (true) or keep the local values (false).
  void SetParent(ObjectId parent, bool keepWorld = true);
  const std::vector<ObjectId>& children() const { return children_; }
  SceneObject* Child(size_t i) const;
  // A direct child by name, or a path of names separated by '/'.
  SceneObject* FindChild(std::string_view path) const;
  // Depth-first search of the subtree (this object excluded) by name.
  SceneObject* FindDescendant(std::string_view name) const;
  SceneObject& root();

  // Placement changes, so caches of world shapes know what to redo: each change of an object's
  // local transform or parent takes the next value of one counter shared by every object.
  static uint64_t placementCount() { return placementCounter_; }
  uint64_t placedAt() const { return placedAt_; }  // the counter at this object's last change
  uint64_t movedAt() const { return movedAt_; }    // the same, leaving out turns of its own rotation

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  // First T on this object or below, depth first; inactive objects only when asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<ComponentId>& components() const { return components_; }
  Component* ComponentAt(size_t i) const;

 private:
  friend class World;
  World* world_ = nullptr;
  ObjectId id_;
  std::string name_;
  Name tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool keepAlive_ = false;   // survives scene loads (roots only)
  bool prototype_ = false;   // a template's stored copy: never active in the hierarchy
  uint32_t templateId_ = 0;  // the template this root was built from, 0 for none
  uint64_t serial_ = 0;      // creation order
  uint64_t placedAt_ = 0;
  uint64_t movedAt_ = 0;
  static inline uint64_t placementCounter_ = 0;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  ObjectId parent_;
  std::vector<ObjectId> children_;
  std::vector<ComponentId> components_;

  void MarkMoved() { placedAt_ = movedAt_ = ++placementCounter_; }
  void MarkTurned() { placedAt_ = ++placementCounter_; }
  Component* AddComponent(std::unique_ptr<Component> c, uint32_t typeKey, uint8_t hooks);
};

}  // namespace eng

// The member templates are defined in World.h, which every user of the scene includes.

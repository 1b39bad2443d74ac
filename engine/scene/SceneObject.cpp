/*
 * Stores only an object's local placement and works out world position, rotation and scale by
 * walking up its parents on each call. Parent, children and components are held as ids and looked
 * up through the World, which also keeps the tag index and runs the hooks when the active state
 * changes.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace eng {

void SceneObject::SetTag(Name tag) {
  // Indexing the same tag again would move the object to the back of that tag's list, changing
  // which one FindWithTag meets first.
  if (tag == tag_) return;
  Name old = tag_;
  tag_ = tag;
  world_->IndexTag(*this, old, tag);
}

bool SceneObject::IsKeptAlive() const {
  const SceneObject* o = this;
  while (SceneObject* p = o->parentObject()) o = p;
  // World::KeepAlive marks the root, so a child follows whichever root it hangs under now.
  return o->keepAlive_;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  SceneObject* p = parentObject();
  world_->Propagate(*this, p ? p->activeInHierarchy_ : true);
}

SceneObject* SceneObject::parentObject() const { return world_->Get(parent_); }

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
  return position() + rotation().Rotate(local.Scaled(lossyScale()));
}

// Undoes TransformPoint in reverse: offset, rotation, then scale. Negating x, y and z inverts only
// a unit quaternion. An axis of zero scale gives 0 instead of dividing. Unrotated at x 10 with
// scale 2, world x 16 gives (16 - 10) / 2 = 3.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
  Quat r = rotation();
  Quat inv{-r.x, -r.y, -r.z, r.w};
  Vec3 s = lossyScale();
  Vec3 v = inv.Rotate(world - position());
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

Vec3 SceneObject::position() const {
  SceneObject* p = parentObject();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(const Vec3& world) {
  SceneObject* p = parentObject();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  MarkMoved();
}

Quat SceneObject::rotation() const {
  SceneObject* p = parentObject();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(const Quat& world) {
  SceneObject* p = parentObject();
  MarkTurned();
  if (!p) {
    localRotation_ = world;
    return;
  }
  Quat pr = p->rotation();
  localRotation_ = Quat{-pr.x, -pr.y, -pr.z, pr.w} * world;
}

Vec3 SceneObject::lossyScale() const {
  SceneObject* p = parentObject();
  return p ? p->lossyScale().Scaled(localScale_) : localScale_;
}

void SceneObject::SetParent(ObjectId parent, bool keepWorld) {
  if (parent == parent_) return;
  // Refuse cycles: the new parent must not lie below this object.
  for (SceneObject* p = world_->Get(parent); p; p = p->parentObject())
    ENG_CHECK_RETURN(p != this, , "SetParent would make a cycle");
  // Read before the links change, since both walk up through parent_. Scale is not carried over,
  // so lossyScale can change even with keepWorld.
  Vec3 wp = position();
  Quat wr = rotation();
  if (SceneObject* old = parentObject()) std::erase(old->children_, id_);
  parent_ = world_->IsAlive(parent) ? parent : ObjectId{};
  MarkMoved();
  if (SceneObject* np = parentObject()) np->children_.push_back(id_);
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
  }
  SceneObject* np = parentObject();
  // Comes last because hooks can run from here, and they see the new parent and placement.
  world_->Propagate(*this, np ? np->activeInHierarchy_ : true);
}

SceneObject* SceneObject::Child(size_t i) const { return i < children_.size() ? world_->Get(children_[i]) : nullptr; }

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (ObjectId c : cur->children_) {
      SceneObject* o = world_->Get(c);
      if (o && o->name_ == part) {
        next = o;
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives null. The search does not go back: with two
  // children named a, "a/b" fails if only the second holds b.
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (ObjectId c : children_) {
    SceneObject* o = world_->Get(c);
    if (!o) continue;
    if (o->name_ == name) return o;
    if (SceneObject* d = o->FindDescendant(name)) return d;
  }
  return nullptr;
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (SceneObject* p = o->parentObject()) o = p;
  return *o;
}

Component* SceneObject::ComponentAt(size_t i) const {
  return i < components_.size() ? world_->GetComponent(components_[i]) : nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c, uint32_t typeKey, uint8_t hooks) {
  return world_->Attach(*this, std::move(c), typeKey, hooks);
}

}  // namespace eng

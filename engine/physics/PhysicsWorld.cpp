#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// World units: how far a collider may have moved since the last rebuild and still be found by a
// mover's query (its shape is then taken fresh).
constexpr double kQueryMargin = 3;

// Walks from `object` up its parent chain; the first turn of the loop covers `self` itself.
bool IsSelfOrBelow(const World& w, ObjectId object, ObjectId self) {
  for (const SceneObject* o = w.Get(object); o; o = o->parentObject())
    if (o->id() == self) return true;
  return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  registry_.reserve(1024);
  movers_.reserve(4);
  quietObjects_.reserve(4);
  added_.reserve(256);
  reordered_.reserve(1024);
  skipped_.reserve(64);
  proxies_.reserve(1024);
  order_.reserve(1024);
  current_.reserve(256);
  previous_.reserve(256);
  fresh_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- registry

void PhysicsWorld::Register(Collider& c) {
  if (c.slot_ >= 0) return;
  // A fresh serial each time: the pairs it had before it was switched off never match again.
  c.serial_ = nextSerial_++;
  c.slot_ = static_cast<int32_t>(registry_.size());
  registry_.push_back({c.id(), &c});
  added_.push_back(c.id());
  if (c.isMover()) movers_.push_back(c.id());
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.slot_ < 0) return;
  size_t i = static_cast<size_t>(c.slot_);
  c.slot_ = -1;
  // The last entry fills the hole, so removal takes constant time but disturbs the z order until
  // the next rebuild.
  if (i + 1 < registry_.size()) {
    registry_[i] = registry_.back();
    // The moved entry's collider may have been freed without unregistering, so its pointer is
    // written through only when the id still leads to it.
    if (world_.GetComponent(registry_[i].id) == registry_[i].collider)
      registry_[i].collider->slot_ = static_cast<int32_t>(i);
  }
  registry_.pop_back();
  if (c.isMover()) std::erase(movers_, c.id());
}

Collider* PhysicsWorld::Live(ComponentId id) const {
  // Ids come from registered colliders; a freed slot's new generation never matches.
  auto* c = static_cast<Collider*>(world_.GetComponent(id));
  return c && c->slot_ >= 0 && c->IsActiveAndEnabled() ? c : nullptr;
}

bool PhysicsWorld::Suppressed(ObjectId object) const {
  for (ComponentId id : movers_) {
    auto* m = static_cast<CharacterMover*>(world_.GetComponent(id));
    if (m && !m->detectCollisions && m->objectId() == object && m->IsActiveAndEnabled()) return true;
  }
  return false;
}

void PhysicsWorld::Rebuild() {
  proxies_.clear();
  order_.clear();
  skipped_.clear();
  longestZ_ = 0;
  // A collider's world shape is worked out again only when it or an object above it was placed
  // since, or its own dimensions changed. Siblings are usually registered together: their
  // parent's latest placement and pose are looked up once for them.
  const uint64_t now = SceneObject::placementCount();
  quietObjects_.clear();
  for (ComponentId id : movers_) {
    auto* m = static_cast<CharacterMover*>(world_.GetComponent(id));
    if (m && !m->detectCollisions && m->IsActiveAndEnabled()) quietObjects_.push_back(m->objectId());
  }
  ObjectId lastParent;
  uint64_t parentPlacedAt = 0;
  WorldPose parentPose;
  bool haveParent = false, haveParentPose = false;
  for (size_t i = 0; i < registry_.size();) {
    Entry e = registry_[i];
    if (world_.GetComponent(e.id) != e.collider) {
      // Freed without being switched off first: forget it.
      registry_[i] = registry_.back();
      registry_.pop_back();
      if (i < registry_.size() && world_.GetComponent(registry_[i].id) == registry_[i].collider)
        registry_[i].collider->slot_ = static_cast<int32_t>(i);
      continue;
    }
    Collider& c = *e.collider;
    if (!c.IsActiveAndEnabled()) {
      skipped_.push_back(static_cast<uint32_t>(i++));
      continue;
    }
    const SceneObject& o = c.object();
    if (!haveParent || o.parent() != lastParent) {
      lastParent = o.parent();
      parentPlacedAt = 0;
      for (const SceneObject* p = world_.Get(lastParent); p; p = p->parentObject())
        parentPlacedAt = std::max(parentPlacedAt, p->placedAt());
      haveParent = true;
      haveParentPose = false;
    }
    const Vec3 dimensions = c.Dimensions();
    const bool same = c.placedAt_ != 0 && c.placedCenter_ == c.center && c.placedDimensions_ == dimensions &&
                      std::max(parentPlacedAt, o.movedAt()) <= c.placedAt_;
    if (!same || (o.placedAt() > c.placedAt_ && c.TurnsWithObject())) {
      WorldPose pose;
      if (same) {
        // Only its own object turned: the position and scale stand, the rotation is the new one
        // under the same parent (as WorldPose::Child works it out).
        pose = {c.placedPose_.position, c.placedParentRotation_ * o.localRotation(), c.placedPose_.scale};
      } else {
        if (!haveParentPose) {
          const SceneObject* parent = world_.Get(lastParent);
          parentPose = parent ? WorldPose::Of(*parent) : WorldPose{};
          haveParentPose = true;
        }
        pose = WorldPose::Child(parentPose, o);
        c.placedParentRotation_ = parentPose.rotation;
      }
      c.placedPose_ = pose;
      c.placedShape_ = c.ShapeAt(pose);
      c.placedCenter_ = c.center;
      c.placedDimensions_ = dimensions;
    }
    c.placedAt_ = now;
    Proxy p;
    p.shape = c.placedShape_;
    if (!(p.shape.bounds.min.z <= p.shape.bounds.max.z)) {  // not a number: placement is broken
      skipped_.push_back(static_cast<uint32_t>(i++));
      continue;
    }
    p.entry = static_cast<uint32_t>(i++);
    p.id = e.id;
    p.object = o.id();
    p.serial = c.serial_;
    p.trigger = c.isTrigger && !c.isMover();
    p.contacts =
        quietObjects_.empty() || std::find(quietObjects_.begin(), quietObjects_.end(), p.object) == quietObjects_.end();
    longestZ_ = std::max(longestZ_, p.shape.bounds.max.z - p.shape.bounds.min.z);
    order_.push_back({p.shape.bounds.min.z, p.serial, static_cast<uint32_t>(proxies_.size())});
    proxies_.push_back(p);
  }
  // Keep the registry in this order: the next rebuild then meets its colliders nearly sorted.
  if (SortByZ() || !skipped_.empty()) {
    reordered_.clear();
    for (const SortKey& k : order_) reordered_.push_back(registry_[proxies_[k.proxy].entry]);
    for (uint32_t i : skipped_) reordered_.push_back(registry_[i]);
    registry_.swap(reordered_);
    for (size_t i = 0; i < registry_.size(); ++i) registry_[i].collider->slot_ = static_cast<int32_t>(i);
  }
  added_.clear();
  rebuiltFrame_ = world_.time().frame;
}

bool PhysicsWorld::SortByZ() {
  auto less = [](const SortKey& a, const SortKey& b) { return a.minZ != b.minZ ? a.minZ < b.minZ : a.serial < b.serial; };
  // Usually only a few colliders changed places since the last step: insertion sort, unless that
  // turns out to move too much (a scene load, a recycled piece of track).
  const size_t n = order_.size();
  size_t budget = 4 * n + 64;
  bool moved = false;
  for (size_t i = 1; i < n; ++i) {
    SortKey key = order_[i];
    size_t j = i;
    for (; j > 0 && less(key, order_[j - 1]); --j) order_[j] = order_[j - 1];
    order_[j] = key;
    moved = moved || j != i;
    if ((budget -= std::min(budget, i - j)) == 0) {
      std::sort(order_.begin(), order_.end(), less);
      return true;
    }
  }
  return moved;
}

void PhysicsWorld::RebuildIfStale() {
  // The initial frame value is the largest uint64_t, so the first query rebuilds; later queries in
  // the same frame share that snapshot.
  if (rebuiltFrame_ != world_.time().frame) Rebuild();
}

template <class Fn>
void PhysicsWorld::ForEachNear(double minZ, double maxZ, Fn&& fn) {
  // Stamp 0 is skipped on wraparound because colliders start with it and would look already
  // visited.
  if (++queryStamp_ == 0) queryStamp_ = 1;
  auto visit = [&](ComponentId id, const Aabb* cached) {
    Collider* c = Live(id);
    // A collider registered again since the rebuild can be both in the sorted order and in
    // `added_`; the stamp lets it through once.
    if (!c || c->queryStamp_ == queryStamp_) return;
    c->queryStamp_ = queryStamp_;
    fn(*c, cached);
  };
  const double lo = minZ - kQueryMargin;
  const double hi = maxZ + kQueryMargin;
  // Sorting is by the near end only, so the search starts early by the longest proxy. For a query
  // over 10..12 and a longest proxy of 20, lo is 7 and the scan runs from minZ -13 up to 15.
  auto it = std::lower_bound(order_.begin(), order_.end(), lo - longestZ_,
                             [](const SortKey& k, double z) { return k.minZ < z; });
  for (; it != order_.end() && it->minZ <= hi; ++it) {
    const Proxy& p = proxies_[it->proxy];
    if (p.shape.bounds.max.z >= lo) visit(p.id, &p.shape.bounds);
  }
  for (size_t i = 0; i < added_.size(); ++i) visit(added_[i], nullptr);
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::FindPairs() {
  current_.clear();
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    const Proxy& a = proxies_[order_[i].proxy];
    if (!a.contacts) continue;
    for (size_t j = i + 1; j < n && order_[j].minZ < a.shape.bounds.max.z; ++j) {
      const Proxy& b = proxies_[order_[j].proxy];
      if (!b.contacts || (!a.trigger && !b.trigger) || a.object == b.object) continue;
      if (!a.shape.bounds.Overlaps(b.shape.bounds) || !a.shape.Overlaps(b.shape)) continue;
      const Proxy& lo = a.serial < b.serial ? a : b;
      const Proxy& hi = a.serial < b.serial ? b : a;
      current_.push_back({uint64_t{lo.serial} << 32 | hi.serial, lo.id, hi.id});
    }
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld::Step() {
  Rebuild();
  FindPairs();
  // New pairs: overlapping now, not at the last step (both lists are sorted by key).
  fresh_.clear();
  // `j` only moves forward, so the comparison takes one pass over both lists.
  size_t j = 0;
  for (const Pair& p : current_) {
    while (j < previous_.size() && previous_[j] < p.key) ++j;
    if (j == previous_.size() || previous_[j] != p.key) fresh_.push_back(p);
  }
  previous_.clear();
  // All current pairs are remembered before any delivery, so a pair that Deliver skips is not
  // retried while it keeps overlapping.
  for (const Pair& p : current_) previous_.push_back(p.key);
  for (size_t k = 0; k < fresh_.size(); ++k) Deliver(fresh_[k]);
}

void PhysicsWorld::Deliver(const Pair& p) {
  Collider* a = Live(p.a);
  Collider* b = Live(p.b);
  // An earlier delivery in this step may have destroyed or disabled either collider.
  if (!a || !b) return;
  ObjectId ao = a->objectId(), bo = b->objectId();
  if (Suppressed(ao) || Suppressed(bo)) return;
  // Both trigger flags and object ids are read before the first call, since its receiver may
  // destroy `a`.
  bool aTrigger = a->isTrigger && !a->isMover();
  bool bTrigger = b->isTrigger && !b->isMover();
  DeliverSide(*a, bo, p.b, bTrigger);
  // The first side may have switched off the second.
  b = Live(p.b);
  if (b && !Suppressed(bo)) DeliverSide(*b, ao, p.a, aTrigger);
}

void PhysicsWorld::DeliverSide(Collider& self, ObjectId other, ComponentId otherCollider, bool otherIsTrigger) {
  ContactInfo info;
  info.self = self.objectId();
  info.other = other;
  info.selfCollider = self.id();
  info.otherCollider = otherCollider;
  const SceneObject* o = world_.Get(other);
  // On the second side the other object may already be gone; the receiver then gets a default
  // Name.
  info.otherTag = o ? o->tag() : Name{};
  info.otherIsTrigger = otherIsTrigger;
  ++delivered_;
  world_.DeliverContact(info.self, info);
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::CollectSolids(const Aabb& region, ObjectId self, std::vector<Solid>& out) {
  out.clear();
  RebuildIfStale();
  // The snapshot narrows by z alone; the fresh shape then decides on all three axes.
  ForEachNear(region.min.z, region.max.z, [&](Collider& c, const Aabb*) {
    if (c.isTrigger || c.isMover() || IsSelfOrBelow(world_, c.objectId(), self)) return;
    ColliderShape shape = c.WorldShape();
    if (shape.bounds.Overlaps(region)) out.push_back({c.id(), c.objectId(), shape});
  });
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 dir, double maxDist, RaycastHit& out, uint32_t layerMask,
                           bool includeTriggers) {
  double length = dir.Length();
  // The negated comparisons also reject values that are not a number. Dividing by the length below
  // makes `t` a distance in world units.
  if (!(length > 0) || !(maxDist >= 0)) return false;
  Ray ray{origin, dir / length};
  RebuildIfStale();
  // Only colliders whose cached bounds, widened by the query margin, lie along the ray.
  Vec3 end = ray.At(maxDist);
  bool found = false;
  uint32_t foundSerial = 0;
  ForEachNear(std::min(origin.z, end.z), std::max(origin.z, end.z), [&](Collider& c, const Aabb* cached) {
    if (!includeTriggers && c.isTrigger && !c.isMover()) return;
    // Skip it cheaply when even its cached bounds, widened by the margin, are off the ray.
    double t;
    Vec3 n;
    if (cached) {
      Aabb wide = cached->Expanded(kQueryMargin);
      // Contains is needed because a ray starting inside a box does not hit it, yet the collider
      // within the widened box may still lie ahead.
      if (!wide.Contains(origin) && !ColliderShape::Box(wide).Raycast(ray, maxDist, t, n)) return;
    }
    const SceneObject& o = c.object();
    if (!LayerInMask(o.layer(), layerMask) || Suppressed(o.id())) return;
    if (!c.WorldShape().Raycast(ray, maxDist, t, n)) return;
    // At equal distance the lower serial wins, so the result does not depend on the order of
    // visits.
    if (found && (t > out.distance || (t == out.distance && c.serial_ > foundSerial))) return;
    found = true;
    foundSerial = c.serial_;
    out = {c.id(), o.id(), ray.At(t), n, t};
  });
  return found;
}

void PhysicsWorld::HandlePointer() {
  Input& in = world_.input();
  // Without a press this frame, neither the camera lookup nor the ray cast is done.
  if (!in.GetPointerDown()) return;
  Camera* camera = Camera::Main(world_);
  if (!camera) return;
  Ray ray = camera->ScreenPointToRay(in.pointerPosition(), in.screenWidth(), in.screenHeight());
  RaycastHit hit;
  // `hit` is filled only when Raycast returns true. The reach is the distance between the camera's
  // clip planes.
  if (Raycast(ray.origin, ray.direction, camera->farClip - camera->nearClip, hit, camera->cullingMask))
    world_.DeliverPointerDown(hit.object);
}

}  // namespace eng

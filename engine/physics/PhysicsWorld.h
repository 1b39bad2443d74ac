#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactInfo.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LayerMask.h"

namespace eng {

class World;
class Collider;
class CharacterMover;

// Trigger contacts: after each physics step every pair of overlapping colliders (at least one a
// trigger) that did not overlap at the previous step is found, sorted into a deterministic order,
// and then delivered; a receiver may destroy objects while the list is delivered.
//
// Each step works out again only the world shapes of colliders that moved: whose object or an
// object above it was placed since (SceneObject::placedAt), or whose own sizes changed.
//
// Pairs are found by sort-and-sweep along z (the track runs along +z) and ordered by the colliders'
// serials (the order in which they last became active and enabled), lower first; each side's object
// gets Contact, the lower serial first. A pair is skipped when, at its turn, either collider is no
// longer active; its second side is skipped when that side's own collider stopped. Two colliders of
// the same object never make a pair. A pair that stays overlapping fires once; one that separates,
// or whose collider is switched off (even until the next step only), fires again when it overlaps.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step: find new overlaps and deliver them.
  void Step();
  // A press of the primary pointer this frame: PointerDown on the nearest collider under it, seen
  // through the main camera (only layers in its culling mask).
  void HandlePointer();

  // The nearest collider along the ray within `maxDist` world units (`dir` need not be unit).
  // Colliders the ray starts inside are not hit; movers whose detection is off are never hit.
  bool Raycast(Vec3 origin, Vec3 dir, double maxDist, RaycastHit& out, uint32_t layerMask = kAllLayers,
               bool includeTriggers = true);

  // A solid collider near a mover, with its shape now.
  struct Solid {
    ComponentId collider;
    ObjectId object;
    ColliderShape shape;
  };
  // Solid (non-trigger, non-mover) colliders whose bounds overlap `region`, in a fixed order,
  // leaving out those of the object `self` and of the objects below it.
  //
  // Queries (this and Raycast) look colliders up where the last rebuild saw them, give or take a
  // few units, and then take each found one's shape fresh. A rebuild happens at each step and at
  // the first query of a frame, so a collider moved far away since then is seen from the next
  // frame on; one made since then is seen at once.
  void CollectSolids(const Aabb& region, ObjectId self, std::vector<Solid>& out);

  // Contact calls made so far, one per receiving side (for tests and statistics).
  uint64_t contactsDelivered() const { return delivered_; }
  size_t colliderCount() const { return registry_.size(); }  // colliders taking part now
  size_t overlapCount() const { return previous_.size(); }   // pairs overlapping at the last step

 private:
  friend class Collider;
  struct Entry {
    ComponentId id;
    Collider* collider;
  };
  // A collider as the last rebuild saw it.
  struct Proxy {
    ColliderShape shape;
    ComponentId id;
    ObjectId object;
    uint32_t serial = 0;
    uint32_t entry = 0;  // index in registry_ at the rebuild
    bool trigger = false;
    bool contacts = true;  // false while its object's mover has detection off
  };
  struct SortKey {
    double minZ;      // world units, the proxy's bounds.min.z
    uint32_t serial;  // ties
    uint32_t proxy;   // index in proxies_
  };
  struct Pair {
    uint64_t key;  // lower serial << 32 | higher serial
    ComponentId a, b;  // a has the lower serial
  };

  void Register(Collider& c);
  void Unregister(Collider& c);
  Collider* Live(ComponentId id) const;      // registered, alive, active and enabled
  bool Suppressed(ObjectId object) const;    // its object's mover has detection off
  void Rebuild();
  bool SortByZ();         // whether any proxy changed places
  void RebuildIfStale();  // at most once a frame, for queries
  template <class Fn>
  void ForEachNear(double minZ, double maxZ, Fn&& fn);  // cached or new colliders near a z range
  void FindPairs();
  void Deliver(const Pair& p);
  void DeliverSide(Collider& self, ObjectId other, ComponentId otherCollider, bool otherIsTrigger);

  World& world_;
  uint64_t delivered_ = 0;
  uint32_t nextSerial_ = 1;
  std::vector<Entry> registry_;           // every collider taking part, kept in z order of the last rebuild
  std::vector<Entry> reordered_;          // scratch for the registry's new order
  std::vector<uint32_t> skipped_;         // scratch: registry entries not active at the rebuild
  std::vector<ComponentId> movers_;       // the registered movers
  std::vector<ObjectId> quietObjects_;    // scratch: objects of movers with detection off
  std::vector<ComponentId> added_;        // registered since the last rebuild
  std::vector<Proxy> proxies_;            // the active colliders at the last rebuild
  std::vector<SortKey> order_;            // proxies_ sorted by bounds.min.z, then serial
  double longestZ_ = 0;                   // world units, the longest proxy along z
  uint64_t rebuiltFrame_ = ~uint64_t{0};  // the frame of the last rebuild
  uint32_t queryStamp_ = 0;
  std::vector<Pair> current_;             // pairs overlapping now, sorted by key
  std::vector<uint64_t> previous_;        // keys of the pairs overlapping at the last step, sorted
  std::vector<Pair> fresh_;               // pairs that started overlapping this step
};

}  // namespace eng

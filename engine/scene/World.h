#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Name.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SequenceRunner.h"
#include "engine/scene/TemplateLibrary.h"

namespace eng {

class Prefs;
class Clock;
class Input;
class PhysicsWorld;
class RenderRegistry;
class UiSystem;
struct Services;

// What a world is made with. Everything outside the engine's own logic is injected, so a run is
// deterministic for a given seed, clock and input.
struct WorldConfig {
  uint64_t seed = 1;            // random seed, default 1
  Prefs* prefs = nullptr;       // save data; a world without one gets an in-memory store
  Clock* clock = nullptr;       // local and UTC time; default a fixed clock at 2026-01-01 12:00
  Services* services = nullptr; // platform services; default none (calls are logged and skipped)
  double fixedDelta = 1.0 / 60.0;  // scaled seconds per physics step
};

// The engine instance: scene objects and components, the frame loop, time, scheduled calls, timed
// sequences, templates, scenes, physics and input. One world is current at a time (the one made
// last); statics such as `GameManager::Instance` look up the current world.
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  // Unique per world made in this process, so handles kept in statics never resolve in a later world.
  uint32_t serial() const { return serial_; }
  uint64_t seed() const { return config_.seed; }  // the seed it was made with (WorldConfig::seed)

  // ---- objects
  // Made active, as a root or under `parent` (local placement zero).
  SceneObject& Create(std::string name, ObjectId parent = {});
  SceneObject* Get(ObjectId id) const;
  Component* GetComponent(ComponentId id) const;
  bool IsAlive(ObjectId id) const { return Get(id) != nullptr; }
  bool IsAlive(ComponentId id) const { return GetComponent(id) != nullptr; }
  // Deferred to the end of the frame; the object and its subtree are skipped by the frame loop
  // and by finds from now on.
  void Destroy(ObjectId id);
  void DestroyComponent(ComponentId id);
  // Marks the object's root to survive scene loads.
  void KeepAlive(ObjectId id);
  size_t ObjectCount() const { return liveObjects_; }
  // Every live object, in creation order (for whole-world digests; not for a frame's work).
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    for (ObjectId id : creationOrder_)
      if (const SceneObject* o = Get(id)) fn(*o);
  }
  size_t ComponentCount() const { return allComponents_.size(); }

  // ---- finds: objects active in the hierarchy and not being destroyed, in creation order
  SceneObject* FindWithTag(Name tag) const;
  void FindAllWithTag(Name tag, std::vector<ObjectId>& out) const;
  int CountWithTag(Name tag) const;
  SceneObject* FindByName(std::string_view name) const;
  // The first active T. Cheap when one of the exact type T is active; otherwise (none, or only
  // subclasses) it looks through every component: behind a static Instance(), use InstanceCache.
  template <class T>
  T* FindComponent() const;
  // The first T that `pred` accepts; allocates nothing. Linear in the scene's components unless T
  // is final (then in the T's only).
  template <class T, class Pred>
  T* FindComponentWhere(Pred pred) const;
  // Linear in the scene's components: not for a frame's work (keep a registry or a cache).
  template <class T>
  void FindComponents(std::vector<T*>& out) const;
  // Changes whenever a scene loads or a component of the exact type `typeKey` becomes active: while it
  // holds, a find that came back empty would still come back empty (see InstanceCache).
  uint64_t FindStamp(uint32_t typeKey) const;

  // ---- templates
  TemplateLibrary& templates() { return templates_; }
  // A fresh copy of the template under `parent`; empty (and logged) for an unknown name.
  // `active` is the copy's own active flag, set before any of its hooks run.
  ObjectId Instantiate(std::string_view templateName, ObjectId parent = {}, bool active = true);
  ObjectId Instantiate(TemplateId id, ObjectId parent = {}, bool active = true);
  // A fresh copy of whatever template built `original` (an instance or a prototype), with the
  // original's own active flag: a copy of a switched-off prototype starts switched off.
  ObjectId InstantiateCopyOf(ObjectId original, ObjectId parent = {});
  // The template's stored copy: built once, never active in the hierarchy, so its hooks never run;
  // it belongs to the current scene. Screens registered as templates are prototypes.
  ObjectId MakePrototype(std::string_view templateName);

  // ---- scenes
  SceneLoader& scenes() { return scenes_; }
  const std::string& sceneName() const { return scenes_.current(); }
  void LoadSceneNow(std::string_view name);  // start-up: immediately
  void LoadScene(std::string_view name);     // at the end of this frame
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
  void ReloadScene() { LoadScene(sceneName()); }

  // Build batches: components added inside one get their Init and Enabled when the outermost
  // batch ends, after the whole tree is wired. Scene and template builders run inside one.
  class BuildScope {
   public:
    explicit BuildScope(World& w) : w_(w) { ++w_.building_; }
    ~BuildScope() { w_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& w_;
  };

  // ---- time and the frame
  const Time& time() const { return time_; }
  void SetTimeScale(double scale) { time_.scale = scale < 0 ? 0 : scale; }
  double timeScale() const { return time_.scale; }
  // While held, scaled time stands still whatever the time scale (the platform covers the game,
  // as a full-screen ad does on a phone); the time scale itself is left as the game set it.
  void HoldScaledTime(bool held) { scaledTimeHeld_ = held; }
  bool scaledTimeHeld() const { return scaledTimeHeld_; }
  // One frame of `realDelta` real seconds; the order is written down in World.cpp.
  void Step(double realDelta);

  // ---- application
  void ApplicationPause(bool paused);
  bool applicationPaused() const { return appPaused_; }
  // Between frames this is the shell's quit, told to the input listener; during one, the game's own.
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }
  // Tells every component the application quits, then destroys everything.
  void Shutdown();

  // ---- subsystems
  Scheduler& scheduler() { return scheduler_; }
  SequenceRunner& sequences() { return sequences_; }
  PhysicsWorld& physics() { return *physics_; }
  RenderRegistry& renderables() { return *renderables_; }
  const RenderRegistry& renderables() const { return *renderables_; }
  UiSystem& ui() { return *ui_; }
  Input& input() { return *input_; }
  Prefs& prefs() { return *prefs_; }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  Services& services() { return *services_; }

  // Calls `Contact` / `PointerDown` of the object's live components (physics and input use these).
  void DeliverContact(ObjectId target, const ContactInfo& info);
  void DeliverPointerDown(ObjectId target);

  // Reusable scratch list for per-frame queries; valid until the next call that uses it.
  std::vector<ObjectId>& scratchObjects() { return scratch_; }

 private:
  friend class SceneObject;
  friend class Component;

  struct ObjectSlot {
    std::unique_ptr<SceneObject> obj;
    uint32_t gen = 1;
    bool live = false;
  };
  struct ComponentSlot {
    std::unique_ptr<Component> c;
    uint32_t gen = 1;
  };

  Component* Attach(SceneObject& o, std::unique_ptr<Component> c, uint32_t typeKey, uint8_t hooks);
  void QueueBegin(Component& c);          // BeginAgain
  void ReturnToBeginQueue(Component& c);  // one that waited switched off is switched on
  void InsertToBegin(Component& c);
  void Propagate(SceneObject& o, bool parentActive);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void RunInitAndEnable(Component& c);
  void EndBuild();
  void MarkDestroy(SceneObject& o);
  void FlushDestroys();
  void ReleaseFreed();
  void DestroySubtreeNow(ObjectId id);
  void FreeObject(ObjectId id);
  void PerformSceneLoad(const std::string& name);
  void UnloadScene();
  void AdvanceAsyncLoad();
  void IndexTag(SceneObject& o, Name oldTag, Name newTag);
  template <class Fn>
  void ForEachLiveComponent(const std::vector<Component*>& list, Fn&& fn);

  WorldConfig config_;
  Time time_;
  Random random_;
  std::vector<ObjectSlot> objects_;
  std::vector<uint32_t> freeObjects_;
  std::vector<ComponentSlot> components_;
  std::vector<uint32_t> freeComponents_;
  std::vector<Component*> allComponents_;  // creation order
  // The frame loop's lists, in creation order: those that override each hook, and those still
  // to begin. A frame never walks the whole scene.
  std::vector<Component*> tickers_, lateTickers_, physicsTickers_;
  std::vector<Component*> toBegin_;
  std::vector<Component*> beginNextFrame_;  // switched on during a Begin phase, before its turn
  bool beginning_ = false;                  // the Begin phase is under way
  size_t beginAt_ = 0;                      // the Begin phase's place in toBegin_
  uint64_t beginningSerial_ = 0;            // serial of the component whose Begin runs now
  std::vector<ObjectId> creationOrder_;
  std::unordered_map<uint32_t, std::vector<ObjectId>> byTag_;
  std::unordered_map<uint32_t, std::vector<Component*>> byType_;
  std::unordered_map<uint32_t, uint64_t> activationsByType_;  // components of the exact type becoming active
  uint64_t sceneLoads_ = 0;
  size_t liveObjects_ = 0;
  uint64_t nextSerial_ = 1;
  int building_ = 0;
  std::vector<ComponentId> pendingInit_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<ComponentId> pendingComponentDestroy_;
  std::vector<ObjectId> destroyBatch_;
  std::vector<ObjectId> scratch_;
  std::vector<std::unique_ptr<Component>> graveyard_;     // freed at the end of a flush
  std::vector<std::unique_ptr<SceneObject>> freedObjects_;
  bool listsDirty_ = false;
  double physicsAccumulator_ = 0;
  bool appPaused_ = false;
  bool scaledTimeHeld_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;

  TemplateLibrary templates_;
  SceneLoader scenes_;
  Scheduler scheduler_;
  SequenceRunner sequences_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<RenderRegistry> renderables_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Prefs> ownPrefs_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<Services> ownServices_;
  Prefs* prefs_ = nullptr;
  Clock* clock_ = nullptr;
  Services* services_ = nullptr;
  World* previousCurrent_ = nullptr;
  uint32_t serial_ = 0;
};

// Handle look-ups, inline: the frame loop and the physics make them for every collider and ticker.
inline SceneObject* World::Get(ObjectId id) const {
  if (id.gen == 0 || id.index >= objects_.size()) return nullptr;
  const ObjectSlot& s = objects_[id.index];
  return s.live && s.gen == id.gen ? s.obj.get() : nullptr;
}

inline Component* World::GetComponent(ComponentId id) const {
  if (id.gen == 0 || id.index >= components_.size()) return nullptr;
  const ComponentSlot& s = components_[id.index];
  return s.gen == id.gen ? s.c.get() : nullptr;
}

// ---- member templates of SceneObject and Component, here because they need the World

namespace detail {
// Whether T (or a class between it and Component) overrides the hook `member`; a hook it hides
// from here counts as overridden.
#define ENG_OVERRIDES(T, Hook) []<class U>() {                                              \
  if constexpr (requires { &U::Hook; })                                                     \
    return !std::is_same_v<decltype(&U::Hook), void (Component::*)()>;                      \
  else                                                                                       \
    return true;                                                                             \
}.template operator()<T>()
template <class T>
constexpr uint8_t FrameHooksOf() {
  return static_cast<uint8_t>((ENG_OVERRIDES(T, Tick) ? kTickHook : 0) |
                              (ENG_OVERRIDES(T, LateTick) ? kLateTickHook : 0) |
                              (ENG_OVERRIDES(T, PhysicsTick) ? kPhysicsTickHook : 0));
}
#undef ENG_OVERRIDES
}  // namespace detail

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AddComponent(std::move(c), TypeKeyOf<T>(), detail::FrameHooksOf<T>());
  return *raw;
}

template <class T>
T* SceneObject::Get() const {
  for (ComponentId id : components_)
    if (auto* c = dynamic_cast<T*>(world_->GetComponent(id))) return c;
  return nullptr;
}

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* c = Get<T>()) return c;
  for (ObjectId child : children_)
    if (SceneObject* o = world_->Get(child))
      if (T* c = o->GetInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <class T>
void SceneObject::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (ComponentId id : components_)
    if (auto* c = dynamic_cast<T*>(world_->GetComponent(id))) out.push_back(c);
  for (ObjectId child : children_)
    if (SceneObject* o = world_->Get(child)) o->GetAllInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
  return object().Get<T>();
}

template <class T>
T* World::FindComponent() const {
  auto usable = [](const Component* c) {
    return !c->dead_ && !c->pendingDestroy_ && c->world_->Get(c->owner_)->activeInHierarchy() &&
           !c->world_->Get(c->owner_)->IsPendingDestroy();
  };
  auto it = byType_.find(TypeKeyOf<T>());
  if (it != byType_.end())
    for (Component* c : it->second)
      if (usable(c)) return static_cast<T*>(c);
  // Derived types are not in T's own index.
  for (Component* c : allComponents_)
    if (usable(c))
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T, class Pred>
T* World::FindComponentWhere(Pred pred) const {
  auto usable = [this](const Component* c) {
    if (c->dead_ || c->pendingDestroy_) return false;
    SceneObject* o = Get(c->owner_);
    return o && o->activeInHierarchy() && !o->IsPendingDestroy();
  };
  if constexpr (std::is_final_v<T>) {
    // Nothing derives from T, so its own index holds every one: a look through a handful, not the scene.
    auto it = byType_.find(TypeKeyOf<T>());
    if (it != byType_.end())
      for (Component* c : it->second)
        if (usable(c) && pred(*static_cast<T*>(c))) return static_cast<T*>(c);
    return nullptr;
  } else {
    for (Component* c : allComponents_)
      if (usable(c))
        if (auto* t = dynamic_cast<T*>(c))
          if (pred(*t)) return t;
    return nullptr;
  }
}

template <class T>
void World::FindComponents(std::vector<T*>& out) const {
  for (Component* c : allComponents_) {
    if (c->dead_ || c->pendingDestroy_) continue;
    SceneObject* o = Get(c->owner_);
    if (!o || !o->activeInHierarchy() || o->IsPendingDestroy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
}

}  // namespace eng

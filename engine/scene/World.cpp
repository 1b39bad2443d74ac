#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SequenceFrames.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"

// The frame, in this order (World::Step):
//   1. input      the events fed since the last frame become this frame's state; the UI takes the
//                 pointer first (buttons), otherwise a press on a collider calls its PointerDown
//   2. physics    each fixed step due in scaled time: PhysicsTick of every component, then the
//                 step's new trigger contacts, delivered in a fixed order (Contact)
//   3. Begin      of every running component that has not begun (also those made during Begin)
//   4. Tick       of every running component that had begun when the phase started
//   5. timers     scheduled calls due in scaled time, then in real time; then the timed sequences
//                 whose wait is over
//   6. LateTick   of every running component
//   7. flush      deferred destroys (Disabled, then Destroyed, parent before children), progress of
//                 an asynchronous load, then a pending scene load
// The shell renders after Step returns.
//
// Outside the frame: Init runs when a component's object is first active (at once, or when the
// outermost build batch ends); Enabled right after Init and each time it becomes active and enabled
// again; Disabled when it stops being so, which also cancels its scheduled calls and kills its
// sequences; ApplicationPause and ApplicationQuit when the shell reports them.

namespace eng {
namespace {
World* gCurrent = nullptr;
}

World& World::Current() {
  ENG_CHECK(gCurrent != nullptr, "no current world");
  return *gCurrent;
}
World* World::CurrentOrNull() { return gCurrent; }

World::World(WorldConfig config)
    : config_(config), random_(config.seed), scheduler_(*this), sequences_(*this) {
  static uint32_t nextSerial = 1;
  serial_ = nextSerial++;
  previousCurrent_ = gCurrent;
  gCurrent = this;
  time_.fixedDelta = config.fixedDelta;
  if (config.prefs) {
    prefs_ = config.prefs;
  } else {
    ownPrefs_ = std::make_unique<Prefs>();
    prefs_ = ownPrefs_.get();
  }
  if (config.clock) {
    clock_ = config.clock;
  } else {
    ownClock_ = std::make_unique<ManualClock>();
    clock_ = ownClock_.get();
  }
  if (config.services) {
    services_ = config.services;
  } else {
    ownServices_ = std::make_unique<Services>();
    services_ = ownServices_.get();
  }
  input_ = std::make_unique<Input>();
  physics_ = std::make_unique<PhysicsWorld>(*this);
  renderables_ = std::make_unique<RenderRegistry>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  objects_.reserve(1024);
  components_.reserve(2048);
  allComponents_.reserve(2048);
  for (auto* list : {&tickers_, &lateTickers_, &physicsTickers_, &toBegin_, &beginNextFrame_}) list->reserve(1024);
  creationOrder_.reserve(1024);
  pendingDestroy_.reserve(64);
  destroyBatch_.reserve(64);
  scratch_.reserve(256);
  SequenceFrames::Stock(SequenceFrames::kStocked);
}

World::~World() {
  // Sequences first: their frames hold references into components.
  sequences_.Clear();
  ui_.reset();
  physics_.reset();
  components_.clear();
  objects_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

// ---------------------------------------------------------------- objects

SceneObject& World::Create(std::string name, ObjectId parent) {
  uint32_t index;
  if (!freeObjects_.empty()) {
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.push_back({});
  }
  ObjectSlot& slot = objects_[index];
  slot.obj = std::make_unique<SceneObject>();
  slot.live = true;
  SceneObject& o = *slot.obj;
  o.world_ = this;
  o.id_ = {index, slot.gen};
  o.name_ = std::move(name);
  o.serial_ = nextSerial_++;
  creationOrder_.push_back(o.id_);
  ++liveObjects_;
  SceneObject* p = Get(parent);
  if (p) {
    o.parent_ = parent;
    p->children_.push_back(o.id_);
  }
  o.activeInHierarchy_ = p ? p->activeInHierarchy_ : true;
  return o;
}

Component* World::Attach(SceneObject& o, std::unique_ptr<Component> c, uint32_t typeKey, uint8_t hooks) {
  uint32_t index;
  if (!freeComponents_.empty()) {
    index = freeComponents_.back();
    freeComponents_.pop_back();
  } else {
    index = static_cast<uint32_t>(components_.size());
    components_.push_back({});
  }
  ComponentSlot& slot = components_[index];
  Component* raw = c.get();
  raw->world_ = this;
  raw->id_ = {index, slot.gen};
  raw->owner_ = o.id_;
  raw->typeKey_ = typeKey;
  raw->serial_ = nextSerial_++;
  slot.c = std::move(c);
  allComponents_.push_back(raw);
  if (hooks & kTickHook) tickers_.push_back(raw);
  if (hooks & kLateTickHook) lateTickers_.push_back(raw);
  if (hooks & kPhysicsTickHook) physicsTickers_.push_back(raw);
  toBegin_.push_back(raw);
  byType_[typeKey].push_back(raw);
  activationsByType_.try_emplace(typeKey, 0);  // so the first activation of a type makes no entry mid-run
  o.components_.push_back(raw->id_);
  if (o.activeInHierarchy_ && !o.pendingDestroy_) Activate(*raw);
  return raw;
}

void World::IndexTag(SceneObject& o, Name oldTag, Name newTag) {
  if (!oldTag.empty()) {
    auto it = byTag_.find(oldTag.id());
    if (it != byTag_.end()) std::erase(it->second, o.id_);
  }
  if (!newTag.empty()) byTag_[newTag.id()].push_back(o.id_);
}

void World::KeepAlive(ObjectId id) {
  SceneObject* o = Get(id);
  if (!o) return;
  o->root().keepAlive_ = true;
}

// ---------------------------------------------------------------- activation

void World::Propagate(SceneObject& o, bool parentActive) {
  bool now = parentActive && o.activeSelf_ && !o.prototype_;
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (o.activeInHierarchy_ != now) return;  // a hook flipped it again; that call propagated
    Component* c = GetComponent(o.components_[i]);
    if (!c) continue;
    if (now)
      Activate(*c);
    else
      Deactivate(*c);
  }
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (SceneObject* ch = Get(o.children_[i])) Propagate(*ch, o.activeInHierarchy_);
}

void World::Activate(Component& c) {
  if (!c.enabled_ || c.pendingDestroy_ || c.dead_ || c.enabledCalled_) return;
  if (building_ > 0) {
    if (!c.queuedInit_) {
      c.queuedInit_ = true;
      pendingInit_.push_back(c.id_);
    }
    return;
  }
  RunInitAndEnable(c);
}

void World::RunInitAndEnable(Component& c) {
  ++activationsByType_[c.typeKey_];  // before Init, which may look itself up
  if (!c.initDone_) {
    c.initDone_ = true;
    c.Init();
  }
  SceneObject* o = Get(c.owner_);
  if (!o || !o->activeInHierarchy_ || o->pendingDestroy_ || !c.enabled_ || c.enabledCalled_ || c.pendingDestroy_)
    return;
  c.enabledCalled_ = true;
  if (c.waitingForActive_) ReturnToBeginQueue(c);
  c.Enabled();
}

void World::Deactivate(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.Disabled();
  // A stopped component starts clean when it runs again.
  scheduler_.CancelAll(c.id_);
  sequences_.StopAll(c.id_);
}

void World::EndBuild() {
  if (--building_ > 0) return;
  std::vector<ComponentId> batch;
  while (!pendingInit_.empty()) {
    batch.clear();
    batch.swap(pendingInit_);
    for (ComponentId id : batch) {
      Component* c = GetComponent(id);
      if (!c) continue;
      c->queuedInit_ = false;
      SceneObject* o = Get(c->owner_);
      if (o && o->activeInHierarchy_ && !o->pendingDestroy_) Activate(*c);
    }
  }
}

// ---------------------------------------------------------------- destroy

void World::MarkDestroy(SceneObject& o) {
  o.pendingDestroy_ = true;
  for (ObjectId child : o.children_)
    if (SceneObject* ch = Get(child)) MarkDestroy(*ch);
}

void World::Destroy(ObjectId id) {
  SceneObject* o = Get(id);
  if (!o || o->pendingDestroy_) return;
  MarkDestroy(*o);
  pendingDestroy_.push_back(id);
}

void World::DestroyComponent(ComponentId id) {
  Component* c = GetComponent(id);
  if (!c || c->pendingDestroy_) return;
  c->pendingDestroy_ = true;
  pendingComponentDestroy_.push_back(id);
}

void World::DestroySubtreeNow(ObjectId id) {
  SceneObject* o = Get(id);
  if (!o) return;
  if (o->activeInHierarchy_) Propagate(*o, false);  // Disabled hooks, parent first
  // Destroyed hooks, parent first, for components whose Init ran.
  auto callDestroyed = [this](auto& self, SceneObject& obj) -> void {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      Component* c = GetComponent(obj.components_[i]);
      if (c && c->initDone_ && !c->dead_) {
        c->dead_ = true;
        c->Destroyed();
      }
    }
    for (size_t i = 0; i < obj.children_.size(); ++i)
      if (SceneObject* ch = Get(obj.children_[i])) self(self, *ch);
  };
  callDestroyed(callDestroyed, *o);
  o = Get(id);
  if (!o) return;
  if (SceneObject* p = o->parentObject()) std::erase(p->children_, id);
  o->parent_ = {};
  FreeObject(id);
}

void World::FreeObject(ObjectId id) {
  SceneObject* o = Get(id);
  if (!o) return;
  for (ObjectId child : o->children_) FreeObject(child);
  for (ComponentId cid : o->components_) {
    ComponentSlot& s = components_[cid.index];
    if (s.gen != cid.gen) continue;
    s.c->dead_ = true;
    sequences_.StopAll(cid);
    graveyard_.push_back(std::move(s.c));
    if (++s.gen == 0) s.gen = 1;
    freeComponents_.push_back(cid.index);
  }
  ObjectSlot& slot = objects_[id.index];
  slot.live = false;
  if (++slot.gen == 0) slot.gen = 1;
  freedObjects_.push_back(std::move(slot.obj));
  freeObjects_.push_back(id.index);
  --liveObjects_;
  listsDirty_ = true;
}

void World::FlushDestroys() {
  for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
    destroyBatch_.clear();
    destroyBatch_.swap(pendingDestroy_);
    for (ObjectId id : destroyBatch_) DestroySubtreeNow(id);
    destroyBatch_.clear();

    std::vector<ComponentId> comps;
    comps.swap(pendingComponentDestroy_);
    for (ComponentId cid : comps) {
      Component* c = GetComponent(cid);
      if (!c) continue;
      Deactivate(*c);
      if (c->initDone_ && !c->dead_) {
        c->dead_ = true;
        c->Destroyed();
      }
      c->dead_ = true;
      if (SceneObject* o = Get(c->owner_)) std::erase(o->components_, cid);
      sequences_.StopAll(cid);
      ComponentSlot& s = components_[cid.index];
      graveyard_.push_back(std::move(s.c));
      if (++s.gen == 0) s.gen = 1;
      freeComponents_.push_back(cid.index);
      listsDirty_ = true;
    }
  }
  if (!listsDirty_) return;
  listsDirty_ = false;
  auto dead = [](Component* c) { return c->dead_; };
  std::erase_if(allComponents_, dead);
  for (auto* list : {&tickers_, &lateTickers_, &physicsTickers_, &toBegin_, &beginNextFrame_})
    std::erase_if(*list, dead);
  for (auto& [key, list] : byType_) std::erase_if(list, [](Component* c) { return c->dead_; });
  std::erase_if(creationOrder_, [this](ObjectId id) { return !IsAlive(id); });
  for (auto& [key, list] : byTag_) std::erase_if(list, [this](ObjectId id) { return !IsAlive(id); });
  // Freed components and objects are kept until the end of the frame (ReleaseFreed): a hook or
  // operation that loads a scene at once may still be running inside one of them.
}

void World::ReleaseFreed() {
  graveyard_.clear();
  freedObjects_.clear();
}

// ---------------------------------------------------------------- finds

SceneObject* World::FindWithTag(Name tag) const {
  auto it = byTag_.find(tag.id());
  if (it == byTag_.end()) return nullptr;
  for (ObjectId id : it->second) {
    SceneObject* o = Get(id);
    if (o && o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

void World::FindAllWithTag(Name tag, std::vector<ObjectId>& out) const {
  out.clear();
  auto it = byTag_.find(tag.id());
  if (it == byTag_.end()) return;
  for (ObjectId id : it->second) {
    SceneObject* o = Get(id);
    if (o && o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag_ == tag) out.push_back(id);
  }
}

int World::CountWithTag(Name tag) const {
  auto it = byTag_.find(tag.id());
  if (it == byTag_.end()) return 0;
  int n = 0;
  for (ObjectId id : it->second) {
    SceneObject* o = Get(id);
    n += o && o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag_ == tag;
  }
  return n;
}

SceneObject* World::FindByName(std::string_view name) const {
  for (ObjectId id : creationOrder_) {
    SceneObject* o = Get(id);
    if (o && o->activeInHierarchy_ && !o->pendingDestroy_ && o->name_ == name) return o;
  }
  return nullptr;
}

// ---------------------------------------------------------------- templates

ObjectId World::Instantiate(std::string_view templateName, ObjectId parent, bool active) {
  TemplateId id = templates_.Find(templateName);
  if (!id) {
    Log::Error("unknown template '" + std::string(templateName) + "'");
    return {};
  }
  return Instantiate(id, parent, active);
}

ObjectId World::Instantiate(TemplateId id, ObjectId parent, bool active) {
  const TemplateLibrary::Builder* builder = templates_.BuilderOf(id);
  ENG_CHECK_RETURN(builder != nullptr, ObjectId{}, "unknown template id");
  BuildScope build(*this);
  ObjectId root = (*builder)(*this);
  SceneObject* o = Get(root);
  if (!o) {
    Log::Error("template '" + templates_.NameOf(id) + "' built nothing");
    return {};
  }
  o->templateId_ = id;
  o->SetActive(active);
  if (!parent.IsNull()) o->SetParent(parent, false);
  return root;
}

ObjectId World::InstantiateCopyOf(ObjectId original, ObjectId parent) {
  SceneObject* o = Get(original);
  ENG_CHECK_RETURN(o != nullptr, ObjectId{}, "copy of a destroyed object");
  if (!o->templateId_) {
    Log::Error("'" + o->name_ + "' was not made from a template and cannot be copied");
    return {};
  }
  return Instantiate(o->templateId_, parent, o->activeSelf_);
}

ObjectId World::MakePrototype(std::string_view templateName) {
  TemplateId id = templates_.Find(templateName);
  if (!id) {
    Log::Error("unknown template '" + std::string(templateName) + "'");
    return {};
  }
  const TemplateLibrary::Builder* builder = templates_.BuilderOf(id);
  BuildScope build(*this);
  ObjectId root = (*builder)(*this);
  SceneObject* o = Get(root);
  if (!o) return {};
  o->templateId_ = id;
  o->prototype_ = true;
  Propagate(*o, true);  // switches the stored copy off for good, before any hook runs
  return root;
}

// ---------------------------------------------------------------- scenes

void World::LoadSceneNow(std::string_view name) { PerformSceneLoad(std::string(name)); }

void World::LoadScene(std::string_view name) {
  if (!scenes_.Has(name)) {
    Log::Error("unknown scene '" + std::string(name) + "'");
    return;
  }
  scenes_.pending_ = std::string(name);
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = std::string(name);
  if (!scenes_.Has(name)) {
    Log::Error("unknown scene '" + std::string(name) + "'");
    return op;
  }
  scenes_.async_ = op;
  scenes_.asyncFramesLeft_ = std::max(1, scenes_.asyncFrames);
  return op;
}

void World::AdvanceAsyncLoad() {
  auto& op = scenes_.async_;
  if (!op) return;
  --scenes_.asyncFramesLeft_;
  int total = std::max(1, scenes_.asyncFrames);
  op->progress = 0.9f * static_cast<float>(total - scenes_.asyncFramesLeft_) / static_cast<float>(total);
  if (scenes_.asyncFramesLeft_ <= 0) scenes_.pending_ = op->scene;
}

void World::UnloadScene() {
  for (ObjectId id : creationOrder_) {
    SceneObject* o = Get(id);
    if (o && o->parent_.IsNull() && !o->keepAlive_) Destroy(id);
  }
  FlushDestroys();
}

void World::PerformSceneLoad(const std::string& name) {
  const SceneLoader::Builder* builder = scenes_.Find(name);
  if (!builder) {
    Log::Error("unknown scene '" + name + "'");
    return;
  }
  SceneLoader::Builder build = *builder;  // the scene list may change while it builds
  UnloadScene();
  ++sceneLoads_;
  scenes_.current_ = name;
  BuildScope scope(*this);
  build(*this);
}

uint64_t World::FindStamp(uint32_t typeKey) const {
  auto it = activationsByType_.find(typeKey);
  return sceneLoads_ + (it == activationsByType_.end() ? 0 : it->second);
}

// ---------------------------------------------------------------- the frame

template <class Fn>
void World::ForEachLiveComponent(const std::vector<Component*>& list, Fn&& fn) {
  size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->begun_ && !c->dead_ && c->IsActiveAndEnabled()) fn(*c);
  }
}

void World::QueueBegin(Component& c) {
  if (beginning_) {  // the phase under way takes it at its end, as one made now
    toBegin_.push_back(&c);
    return;
  }
  InsertToBegin(c);
}

void World::ReturnToBeginQueue(Component& c) {
  c.waitingForActive_ = false;
  if (!beginning_) {
    InsertToBegin(c);
    return;
  }
  // The phase under way takes it when it stands after the one beginning now, as it would have
  // had it waited in the queue; otherwise the next frame's phase does.
  if (c.serial_ > beginningSerial_) {
    auto from = toBegin_.begin() + static_cast<std::ptrdiff_t>(beginAt_ + 1);
    toBegin_.insert(std::upper_bound(from, toBegin_.end(), c.serial_,
                                     [](uint64_t serial, const Component* x) { return serial < x->serial_; }),
                    &c);
  } else {
    beginNextFrame_.push_back(&c);
  }
}

void World::InsertToBegin(Component& c) {
  // In creation order, as if it were new where it stands.
  auto at = std::lower_bound(toBegin_.begin(), toBegin_.end(), c.serial_,
                             [](const Component* x, uint64_t serial) { return x->serial_ < serial; });
  if (at == toBegin_.end() || *at != &c) toBegin_.insert(at, &c);
}

void World::Step(double realDelta) {
  if (shutDown_) return;
  ++time_.frame;
  time_.unscaledDelta = realDelta;
  time_.delta = scaledTimeHeld_ ? 0 : realDelta * time_.scale;
  time_.time += time_.delta;
  time_.realTime += realDelta;

  // What is fed from here to the end of the frame comes from the game itself, not the shell.
  struct InFrame {
    Input& in;
    explicit InFrame(Input& i) : in(i) { in.SetInFrame(true); }
    ~InFrame() { in.SetInFrame(false); }
  } inFrame(*input_);

  // 1. input
  input_->SetClock(time_.realTime);
  input_->BeginFrame();
  if (!ui_->HandlePointer()) physics_->HandlePointer();

  // 2. physics
  physicsAccumulator_ += time_.delta;
  for (int steps = 0; physicsAccumulator_ >= time_.fixedDelta - 1e-9 && steps < 8; ++steps) {
    physicsAccumulator_ -= time_.fixedDelta;
    ForEachLiveComponent(physicsTickers_, [](Component& c) { c.PhysicsTick(); });
    physics_->Step();
  }
  if (physicsAccumulator_ > time_.fixedDelta) physicsAccumulator_ = 0;  // far behind: drop, don't spiral

  // 3. Begin (the list may grow while it runs: those begin too). A switched-off one leaves the
  // queue until it is switched on again (RunInitAndEnable queues it then), so pooled objects that
  // wait switched off cost the frame nothing.
  beginning_ = true;
  for (beginAt_ = 0; beginAt_ < toBegin_.size(); ++beginAt_) {
    Component* c = toBegin_[beginAt_];
    if (c->dead_ || c->begun_) continue;
    if (!c->IsActiveAndEnabled()) {
      c->waitingForActive_ = true;
      continue;
    }
    beginningSerial_ = c->serial_;
    c->begun_ = true;
    c->Begin();
  }
  beginning_ = false;
  toBegin_.clear();
  if (!beginNextFrame_.empty()) {
    std::sort(beginNextFrame_.begin(), beginNextFrame_.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    toBegin_.swap(beginNextFrame_);
  }

  // 4. Tick
  ForEachLiveComponent(tickers_, [](Component& c) { c.Tick(); });

  // 5. timers
  scheduler_.RunDue(TimeStream::Scaled, time_.time);
  scheduler_.RunDue(TimeStream::Real, time_.realTime);
  sequences_.RunDue();

  // 6. LateTick
  ForEachLiveComponent(lateTickers_, [](Component& c) { c.LateTick(); });

  // 7. flush
  FlushDestroys();
  AdvanceAsyncLoad();
  if (!scenes_.pending_.empty()) {
    std::string name;
    name.swap(scenes_.pending_);
    PerformSceneLoad(name);
    if (scenes_.async_ && scenes_.async_->scene == name) {
      scenes_.async_->progress = 1;
      scenes_.async_->isDone = true;
      scenes_.async_.reset();
    }
  }
  ReleaseFreed();
}

void World::DeliverContact(ObjectId target, const ContactInfo& info) {
  SceneObject* o = Get(target);
  if (!o) return;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = GetComponent(o->components_[i]);
    if (c && c->IsActiveAndEnabled()) c->Contact(info);
    o = Get(target);
    if (!o) return;
  }
}

void World::DeliverPointerDown(ObjectId target) {
  SceneObject* o = Get(target);
  if (!o) return;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = GetComponent(o->components_[i]);
    if (c && c->IsActiveAndEnabled()) c->PointerDown();
    o = Get(target);
    if (!o) return;
  }
}

// ---------------------------------------------------------------- application

void World::RequestQuit() {
  if (!quitRequested_) {
    InputEvent e;
    e.kind = InputEvent::Kind::Quit;
    input_->Report(e);
  }
  quitRequested_ = true;
}

void World::ApplicationPause(bool paused) {
  InputEvent e;
  e.kind = paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume;
  input_->Report(e);
  appPaused_ = paused;
  size_t n = allComponents_.size();
  for (size_t i = 0; i < n; ++i)
    if (allComponents_[i]->IsActiveAndEnabled()) allComponents_[i]->ApplicationPause(paused);
}

void World::Shutdown() {
  if (shutDown_) return;
  size_t n = allComponents_.size();
  for (size_t i = 0; i < n; ++i)
    if (allComponents_[i]->IsActiveAndEnabled()) allComponents_[i]->ApplicationQuit();
  for (ObjectId id : creationOrder_) {
    SceneObject* o = Get(id);
    if (o && o->parent_.IsNull()) Destroy(id);
  }
  FlushDestroys();
  sequences_.Clear();
  shutDown_ = true;
}

}  // namespace eng

#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/World.h"

namespace eng {

uint32_t NextTypeKey() {
  static uint32_t next = 0;
  return ++next;
}

bool IsComponentAlive(ComponentId id) {
  World* w = World::CurrentOrNull();
  return w && w->IsAlive(id);
}

Component::~Component() = default;

SceneObject& Component::object() const { return *world_->Get(owner_); }

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string out = status == 0 && d ? d : raw;
  std::free(d);
  return out;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneObject* o = world_->Get(owner_);
  if (!o || !o->activeInHierarchy()) return;
  if (enabled)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const {
  if (!enabledCalled_ || pendingDestroy_ || dead_) return false;
  SceneObject* o = world_->Get(owner_);
  return o && o->activeInHierarchy() && !o->IsPendingDestroy();
}

void Component::RegisterOp(Name name, std::function<void()> fn) {
  for (auto& op : ops_)
    if (op.name == name) {
      op.fn = std::move(fn);
      return;
    }
  ops_.push_back({name, std::move(fn)});
}

bool Component::HasOp(Name name) const {
  for (auto& op : ops_)
    if (op.name == name) return true;
  return false;
}

bool Component::CallOp(Name name) {
  for (auto& op : ops_)
    if (op.name == name) {
      op.fn();
      return true;
    }
  Log::Warning("unknown operation '" + name.str() + "' on " + TypeName());
  return false;
}

void Component::Invoke(Name op, double delay) { world_->scheduler().Schedule(id_, op, delay); }

void Component::InvokeRepeating(Name op, double delay, double rate) {
  world_->scheduler().Schedule(id_, op, delay, rate);
}

void Component::CancelInvoke(Name op) { world_->scheduler().Cancel(id_, op); }
void Component::CancelInvoke() { world_->scheduler().CancelAll(id_); }
bool Component::IsInvoking(Name op) const { return world_->scheduler().IsScheduled(id_, op); }

SequenceId Component::StartSequence(Sequence seq) {
  // A component that is not running cannot own a sequence: it would be killed at once anyway.
  if (!IsActiveAndEnabled()) {
    Log::Warning("StartSequence on an inactive " + TypeName() + " ignored");
    return 0;
  }
  return world_->sequences().Start(id_, std::move(seq));
}

void Component::StopSequence(SequenceId id) { world_->sequences().Stop(id); }
void Component::StopAllSequences() { world_->sequences().StopAll(id_); }

}  // namespace eng

namespace eng {

void Component::BeginAgain() {
  if (!begun_) return;
  begun_ = false;
  world_->QueueBegin(*this);
}

}  // namespace eng

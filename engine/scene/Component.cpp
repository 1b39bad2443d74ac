/*
 * Gives a component its link to the World that owns it: switching on and off, operations called by
 * name, scheduled calls and timed sequences. The component keeps its flags and its operation
 * table; timers and sequences live in the world's scheduler and sequence store, filed under the
 * component's id so that they can be cancelled together. Nearly everything goes through world_, so
 * it must be set before these methods are used.
 */
#include "engine/scene/Component.h"

#include <cctype>
#include <typeinfo>

#include "engine/scene/World.h"

namespace eng {

// Keys start at 1, so none equals the 0 that typeKey_ starts with. They follow the order of first
// use, so they mean nothing outside this run.
uint32_t NextTypeKey() {
  static uint32_t next = 0;
  return ++next;
}

bool IsComponentAlive(ComponentId id) {
  World* w = World::CurrentOrNull();
  return w && w->IsAlive(id);
}

Component::~Component() = default;

// Needs a live owner: the lookup is dereferenced without a null test.
SceneObject& Component::object() const { return *world_->Get(owner_); }

std::string Component::TypeName() const { return ReadableTypeName(typeid(*this).name()); }

std::string Component::ReadableTypeName(std::string_view mangled) {
  // Components are plain classes, maybe in namespaces: "10TestAdView" or "N8platform10TestAdViewE".
  // Reading only that keeps the C++ library's whole demangler out of the web download; any other
  // name (a template, a local class) is shown as it is.
  std::string_view s = mangled;
  const bool nested = !s.empty() && s.front() == 'N';
  if (nested) {
    if (s.size() < 2 || s.back() != 'E') return std::string(mangled);
    s = s.substr(1, s.size() - 2);
  }
  std::string out;
  while (!s.empty()) {
    size_t len = 0, digits = 0;
    // Stopping once len reaches 1000 keeps it below 10000, so a long run of digits cannot overflow
    // it.
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits])) && len < 1000)
      len = len * 10 + static_cast<size_t>(s[digits++] - '0');
    if (digits == 0 || len == 0 || len > s.size() - digits) return std::string(mangled);
    const std::string_view part = s.substr(digits, len);
    if (!out.empty()) out += "::";
    out += part == "_GLOBAL__N_1" ? std::string_view("(anonymous namespace)") : part;
    s.remove_prefix(digits + len);
    // Outside N...E only one part may stand. In the nested example, 8 takes "platform", then 10
    // takes "TestAdView", joined as "platform::TestAdView".
    if (!nested && !s.empty()) return std::string(mangled);
  }
  return out.empty() ? std::string(mangled) : out;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneObject* o = world_->Get(owner_);
  // Under an inactive object only the flag changes, and no activation call is made.
  if (!o || !o->activeInHierarchy()) return;
  if (enabled)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const {
  // enabledCalled_ stands in for enabled_ here, so the answer is false until Enabled has been
  // called.
  if (!enabledCalled_ || pendingDestroy_ || dead_) return false;
  SceneObject* o = world_->Get(owner_);
  return o && o->activeInHierarchy() && !o->IsPendingDestroy();
}

void Component::RegisterOp(Name name, Callback<void()> fn) {
  for (auto& op : ops_)
    if (op.name == name) {
      // Registering a name again replaces its callback, so names in ops_ stay unique.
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
  // Still waiting for its first Begin, so it must not be queued twice.
  if (!begun_) return;
  begun_ = false;
  world_->QueueBegin(*this);
}

}  // namespace eng

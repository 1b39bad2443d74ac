#include "game/ads/RemoteValues.h"

eng::Ref<RemoteValues> RemoteValues::instance_;

RemoteValues* RemoteValues::Instance() {
  if (RemoteValues* r = instance_.get()) return r;
  eng::World* w = eng::World::CurrentOrNull();
  RemoteValues* found = w ? w->FindComponent<RemoteValues>() : nullptr;
  instance_ = found;
  return found;
}

void RemoteValues::iniliaze() {
  if (initialised_) return;
  initialised_ = true;
  eng::Log::Info("RemoteValues: initialised with defaults");
}

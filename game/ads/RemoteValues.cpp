#include "game/ads/RemoteValues.h"

eng::Ref<RemoteValues> RemoteValues::instance_;

RemoteValues* RemoteValues::Instance() { return eng::FindCached(instance_); }

void RemoteValues::iniliaze() {
  if (initialised_) return;
  initialised_ = true;
  eng::Log::Info("RemoteValues: initialised with defaults");
}

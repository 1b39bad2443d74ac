#include "game/flow/ScriptDontDestory.h"

eng::Ref<ScriptDontDestory> ScriptDontDestory::instance_;

ScriptDontDestory::ScriptDontDestory() {
  RegisterOp("OnGDRPActivateAdsMangerClicked", [this] { OnGDRPActivateAdsMangerClicked(); });
}

ScriptDontDestory* ScriptDontDestory::Instance() {
  if (ScriptDontDestory* s = instance_.get()) return s;
  eng::World* w = eng::World::CurrentOrNull();
  ScriptDontDestory* found = w ? w->FindComponent<ScriptDontDestory>() : nullptr;
  instance_ = found;
  return found;
}

void ScriptDontDestory::Init() {
  if (world().CountWithTag("ObjectDontDestory") < 2)
    world().KeepAlive(objectId());
  else
    world().Destroy(objectId());  // the copy a reloaded scene brings
}

void ScriptDontDestory::OnGDRPActivateAdsMangerClicked() { adsManager.SetActive(true); }

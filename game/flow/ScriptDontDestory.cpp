/*
 * Keeps one holder object alive across scene reloads, so flags set before a reload can be read
 * after it.
 */
#include "game/flow/ScriptDontDestory.h"

eng::InstanceCache<ScriptDontDestory> ScriptDontDestory::instance_;

ScriptDontDestory::ScriptDontDestory() {
  RegisterOp("OnGDRPActivateAdsMangerClicked", [this] { OnGDRPActivateAdsMangerClicked(); });
}

ScriptDontDestory* ScriptDontDestory::Instance() { return instance_.Find(); }

void ScriptDontDestory::Init() {
  // The count includes this object's own tag, so 1 means it is the first and 2 that a holder
  // already exists.
  if (world().CountWithTag(kTag) < 2)
    world().KeepAlive(objectId());
  else
    world().Destroy(objectId());  // the copy a reloaded scene brings
}

void ScriptDontDestory::OnGDRPActivateAdsMangerClicked() { adsManager.SetActive(true); }

/*
 * Keeps a single carry-over object alive through scene loads and switches the ad manager's object
 * on when the registered op runs.
 */
#include "game/flow/RunCarryOver.h"

eng::InstanceCache<RunCarryOver> RunCarryOver::instance_;

RunCarryOver::RunCarryOver() {
  RegisterOp("OnGDRPActivateAdsMangerClicked", [this] { OnGDRPActivateAdsMangerClicked(); });
}

RunCarryOver* RunCarryOver::Instance() { return instance_.Find(); }

void RunCarryOver::Init() {
  // The count includes this object: 1 means it is alone and stays.
  if (world().CountWithTag(kTag) < 2)
    world().KeepAlive(objectId());
  else
    world().Destroy(objectId());  // the copy a reloaded scene brings
}

void RunCarryOver::OnGDRPActivateAdsMangerClicked() { adsManager.SetActive(true); }

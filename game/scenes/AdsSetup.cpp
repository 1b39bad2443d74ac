#include "game/scenes/AdsSetup.h"

#include "engine/Engine.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/RemoteValues.h"
#include "game/flow/DoNotDistroy.h"

void BuildAdsObjects(eng::World& w, bool loadingScene) {
  w.Create("AdsHandler").Add<AdsHandler>();
  if (loadingScene) {
    auto& remote = w.Create("RemoteValues");
    remote.Add<RemoteValues>();
    remote.Add<DoNotDistroy>();
  }
}

#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "platform/services/TestAdNetwork.h"

namespace platform {

// What the test ad network looks like: placeholder boxes for the banners that are loaded and shown,
// and the full-screen overlay of an interstitial or rewarded video with its close control
// "AdCloseButton" (a video's appears after its countdown). Its object carries a canvas above every
// screen and survives scene loads; each frame it moves the network's clock on.
class TestAdView : public eng::Component {
 public:
  static constexpr int kSortOrder = 1000;  // above every screen and popup

  TestAdView();
  TestAdNetwork* network = nullptr;  // cleared by the network when it goes

  void Tick() override;

 private:
  struct Box {
    eng::AdHandle ad;
    eng::ObjRef object;
  };
  void SyncBanners();
  void SyncOverlay();
  void BuildOverlay(const TestAdNetwork::Ad& ad);
  void Close();

  std::vector<Box> boxes_;
  eng::AdHandle overlayAd_ = 0;
  eng::ObjRef overlay_;
  eng::ObjRef banners_;   // layer of the banner boxes
  eng::ObjRef overlays_;  // layer of interstitials and videos, above the banners
  eng::ObjectId Layer(eng::ObjRef& layer, const char* name);
  eng::Ref<eng::Text> countdown_;
  eng::ObjRef closeButton_;
  int shownSeconds_ = -1;  // the countdown's last shown whole second
};

}  // namespace platform

#pragma once
#include "engine/scene/Component.h"

// Keeps a screen's content clear of the ad banners it shows: its rect fills the parent less the
// banners' heights at the top and bottom (banner sizes are device-independent px: one screen px
// each, whatever the UI's scale), and when the content is taller than what is left it shrinks
// its children uniformly to fit. Screens place their cards inside one of these.
class BannerSafeArea : public eng::Component {
 public:
  float topDp = 0;          // screen px kept free at the top, default 0
  float bottomDp = 0;       // screen px kept free at the bottom, default 0
  float contentHeight = 0;  // reference px the children need; 0 (default) never shrinks them
  bool bigBannerTop = false;  // the top is the big banner's slot, kept only where it is shown; default false

  void Begin() override { Fit(); }
  // Screens change size (a resized window, a turned phone): refit every frame.
  void LateTick() override { Fit(); }
  void Fit();
};

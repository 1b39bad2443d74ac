#pragma once
#include "engine/Engine.h"
#include "game/ads/AdsTypes.h"

// Base of every ad network adapter: one ad of one network behind four operations.
class BaseAdNetwork : public eng::Component {
 public:
  AdNetworkInfo configuration;  // set with the manager's lists

  virtual void InitNetwork() {}  // create and load the wrapped ad
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual eAdsNetwork GetAdNetworkInfo() { return eAdsNetwork::NONE; }
};

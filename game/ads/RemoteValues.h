#pragma once
#include "engine/Engine.h"

// Remote configuration values ("ShowBanner", "AdDelay"). Until the configuration service is
// connected, initialising only records that it happened.
class RemoteValues : public eng::Component {
 public:
  static RemoteValues* Instance();
  // Once per application run, when the player confirms the privacy popup.
  void iniliaze();
  bool initialised() const { return initialised_; }

 private:
  static eng::Ref<RemoteValues> instance_;
  bool initialised_ = false;
};

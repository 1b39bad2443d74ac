#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

// The HUD's announcements ("New best!", "Letter found!", a power's name), one at a time in one
// place. Each child of its object is a toast that its owner shows and hides by its active flag;
// of the children shown, the one shown first is drawn and the others wait their turn at scale 0.
// A toast that has had the place for `hold` seconds gives way to the next one waiting and stays
// out of sight until its owner hides it.
class ToastQueue : public eng::Component {
 public:
  double hold = 1.2;  // scaled seconds a toast keeps the place before a waiting one takes it, default 1.2

  void Begin() override;
  void LateTick() override;

  // The toast drawn now, or empty.
  eng::ObjectId front() const { return front_; }

 private:
  struct Entry {
    eng::ObjectId id;
    bool wasActive = false;
    bool done = false;  // has given way during this showing
  };
  std::vector<Entry> entries_;        // the children, found at Begin
  std::vector<eng::ObjectId> waiting_;  // in the order they were shown
  eng::ObjectId front_;
  double frontSince_ = 0;  // scaled world time the front toast took the place
};

#pragma once
#include "engine/services/Reachability.h"

namespace platform::web {

// The browser's own view: navigator.onLine, as reachable via the local network or not at all.
class WebReachability : public eng::Reachability {
 public:
  eng::NetworkReachability Status() const override;
};

}  // namespace platform::web

#pragma once
#include "engine/services/Reachability.h"

namespace platform {

// Linux: reachable via the local network when any interface but the loopback is up.
class SystemReachability : public eng::Reachability {
 public:
  eng::NetworkReachability Status() const override;
};

// A fixed answer, for runs that must not touch the network (headless by default) and for tests.
class FixedReachability : public eng::Reachability {
 public:
  explicit FixedReachability(eng::NetworkReachability status) : status_(status) {}
  eng::NetworkReachability Status() const override { return status_; }

 private:
  eng::NetworkReachability status_;
};

}  // namespace platform

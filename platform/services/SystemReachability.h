#pragma once
#include "engine/services/Reachability.h"

namespace eng {

// Linux: reachable via the local network when any interface but the loopback is up.
class SystemReachability : public Reachability {
 public:
  NetworkReachability Status() const override;
};

// A fixed answer, for runs that must not touch the network (headless by default) and for tests.
class FixedReachability : public Reachability {
 public:
  explicit FixedReachability(NetworkReachability status) : status_(status) {}
  NetworkReachability Status() const override { return status_; }

 private:
  NetworkReachability status_;
};

}  // namespace eng

#pragma once

namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Whether the device can reach the network now.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Status() const = 0;
};

}  // namespace eng

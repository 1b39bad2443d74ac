#pragma once
#include "engine/services/Services.h"

namespace platform {

// The platform services a shell gives its session, owned together and handed to the world as one
// table. Each shell has its own (the native stand-ins, the browser's).
class ServiceSet {
 public:
  virtual ~ServiceSet() = default;
  virtual eng::Services& services() = 0;
};

}  // namespace platform

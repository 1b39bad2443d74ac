/*
 * Asks the browser afresh on each call and keeps no state.
 */
#include "platform/web/WebReachability.h"

#include <emscripten.h>

namespace platform::web {
namespace {
// Only an explicit false counts as offline.
EM_JS(int, vd_online, (), { return navigator["onLine"] === false ? 0 : 1; });
}

eng::NetworkReachability WebReachability::Status() const {
  return vd_online() ? eng::NetworkReachability::ReachableViaLocalArea : eng::NetworkReachability::NotReachable;
}

}  // namespace platform::web

/*
 * Looks through the kernel's list of network interfaces and stops at the first one besides the
 * loopback whose operstate reads "up". If the list cannot be opened, the loop has no entries and
 * the answer is NotReachable.
 */
#include "platform/services/SystemReachability.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

eng::NetworkReachability SystemReachability::Status() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
    if (entry.path().filename() == "lo") continue;
    std::ifstream state(entry.path() / "operstate");
    std::string s;
    if (state >> s && s == "up") return eng::NetworkReachability::ReachableViaLocalArea;
  }
  return eng::NetworkReachability::NotReachable;
}

}  // namespace platform

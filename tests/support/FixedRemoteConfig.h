#pragma once
// A remote configuration holding fixed values, for tests of what the game reads from one.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/RemoteConfig.h"

namespace testsupport {

class FixedRemoteConfig : public eng::RemoteConfig {
 public:
  std::map<std::string, std::string> values;  // what GetValue answers; anything else is empty
  void SetDefaults(const std::map<std::string, std::string>&) override {}
  std::shared_ptr<eng::RemoteFetch> Fetch(int64_t) override { return nullptr; }
  bool Activate() override { return false; }
  eng::RemoteValue GetValue(std::string_view key) const override {
    auto it = values.find(std::string(key));
    return it == values.end() ? eng::RemoteValue{} : eng::RemoteValue{it->second, true};
  }
};

}  // namespace testsupport

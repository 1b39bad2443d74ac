#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A remote value as the service holds it: text that reads as a whole or real number too. A key the
// service does not know reads as the empty value: "", 0, 0.0.
struct RemoteValue {
  std::string text;
  bool known = false;  // the key has a default or an activated value

  const std::string& AsString() const { return text; }
  // A whole number in range; `fallback` (logged) for any other text; 0 for the empty value.
  int64_t AsLong(int64_t fallback = 0) const;
  double AsDouble() const;
};

enum class RemoteFetchStatus { Pending, Success, Throttled, Failure };

// A fetch in flight; the caller polls it from the frame loop.
class RemoteFetch {
 public:
  virtual ~RemoteFetch() = default;
  virtual RemoteFetchStatus status() const = 0;
  bool done() const { return status() != RemoteFetchStatus::Pending; }
};

// The remote configuration service: defaults, a fetch that may serve cached values up to an age,
// activation of the fetched values, and reads by key.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  virtual std::shared_ptr<RemoteFetch> Fetch(int64_t maxCacheAgeSeconds) = 0;
  // Makes the last successfully fetched values the ones read; false when there was nothing new.
  virtual bool Activate() = 0;
  virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace eng

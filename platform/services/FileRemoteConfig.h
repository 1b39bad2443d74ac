#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/TextDownload.h"

namespace platform {

// Remote configuration of every shell. The source is a JSON object of values
// ({"ShowBanner": 1, "AdDelay": 30}): a local file shipped with the game or an http(s) address; in
// the browser, a file beside the page.
// Fetched values and their fetch time are cached in the save data, so a fetch within the cache age
// serves them without reading the source; activated values are kept there too and are read from
// the next start on, as a real service keeps them on the device. A malformed, oversized or
// unreachable source fails the fetch with a log line, leaving defaults and activated values as they
// were. A real remote-config SDK replaces this class behind RemoteConfig.
class FileRemoteConfig : public eng::RemoteConfig {
 public:
  // Save-data keys of the cache.
  static constexpr const char* kFetchedKey = "RemoteConfigFetched";      // JSON object text
  static constexpr const char* kFetchTimeKey = "RemoteConfigFetchTime";  // UTC seconds as text
  static constexpr const char* kActiveKey = "RemoteConfigActive";        // JSON object text

  // `sourceIsAddress`: the source is always fetched through `downloads`, also when it is relative
  // (the page's own files in the browser), never read as a file.
  FileRemoteConfig(std::string source, eng::Prefs& prefs, const eng::Clock& clock, eng::TextDownloader* downloads,
                   size_t maxBytes = 64 * 1024, double timeoutSeconds = 10, bool sourceIsAddress = false);

  void SetDefaults(const std::map<std::string, std::string>& defaults) override;
  std::shared_ptr<eng::RemoteFetch> Fetch(int64_t maxCacheAgeSeconds) override;
  bool Activate() override;
  eng::RemoteValue GetValue(std::string_view key) const override;

  // A JSON object of plain values (text, numbers, true/false) as texts; false with a reason, and
  // the line of the fault in `line` where one is known.
  static bool ParseValues(const std::string& json, std::map<std::string, std::string>& out, std::string& error,
                          int* line = nullptr);
  static std::string DumpValues(const std::map<std::string, std::string>& values);

  // Where the outcome of a fetch lands; shared with fetches in flight.
  struct Shared {
    eng::Prefs* prefs = nullptr;
    const eng::Clock* clock = nullptr;
    std::string source;
    size_t maxBytes = 0;
    bool hasFetched = false;
    std::map<std::string, std::string> fetched;
    void Accept(const std::string& text, eng::RemoteFetchStatus& status);
  };

 private:
  std::shared_ptr<Shared> shared_;
  eng::TextDownloader* downloads_;
  double timeoutSeconds_;
  bool sourceIsAddress_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
};

}  // namespace platform

/*
 * Serves configuration values in two stages: Fetch obtains a set from a file, a download or a
 * recent copy in prefs, and Activate makes that set the one GetValue reads, ahead of the defaults.
 * Shared holds the fetched set and what is needed to accept it, so a DownloadFetch can deliver
 * later through a weak pointer. ParseValues reads both the source and the copies that DumpValues
 * writes to prefs. A failed fetch leaves the earlier values as they were.
 */
#include "platform/services/FileRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "platform/core/LimitedJson.h"
#include "platform/core/RegularFile.h"
#include "platform/services/SubprocessTextDownloader.h"

namespace platform {

using Json = nlohmann::json;

namespace {

// A fetch whose result was known when it was made, so polling it does no work.
class ReadyFetch : public eng::RemoteFetch {
 public:
  explicit ReadyFetch(eng::RemoteFetchStatus s) : status_(s) {}
  eng::RemoteFetchStatus status() const override { return status_; }

 private:
  eng::RemoteFetchStatus status_;
};

// An http(s) fetch: finished when its download is, on the first poll after that.
class DownloadFetch : public eng::RemoteFetch {
 public:
  DownloadFetch(std::shared_ptr<eng::TextRequest> request, std::weak_ptr<FileRemoteConfig::Shared> shared)
      : request_(std::move(request)), shared_(std::move(shared)) {}
  // Polling does the work: the first call after the download ends parses and stores the text, so
  // nothing is delivered until someone asks. Once status_ leaves Pending, later calls just return
  // it.
  eng::RemoteFetchStatus status() const override {
    if (status_ == eng::RemoteFetchStatus::Pending && request_->done()) {
      std::shared_ptr<FileRemoteConfig::Shared> shared = shared_.lock();
      // The config was destroyed while the download ran, so there is nowhere to put the values.
      if (!shared) {
        status_ = eng::RemoteFetchStatus::Failure;
      } else if (!request_->ok()) {
        eng::Log::Warning("Remote config: cannot fetch " + shared->source + ": " + request_->error() +
                     "; earlier values stay in force");
        status_ = eng::RemoteFetchStatus::Failure;
      } else {
        shared->Accept(request_->text(), status_);
      }
    }
    return status_;
  }

 private:
  std::shared_ptr<eng::TextRequest> request_;
  std::weak_ptr<FileRemoteConfig::Shared> shared_;
  mutable eng::RemoteFetchStatus status_ = eng::RemoteFetchStatus::Pending;
};

}  // namespace

// All or nothing: values go into a local map and replace `fetched` only after the size and parse
// checks pass. They are saved with the time at once, so a later run can reuse them even if
// Activate was not called.
void FileRemoteConfig::Shared::Accept(const std::string& text, eng::RemoteFetchStatus& status) {
  std::map<std::string, std::string> values;
  std::string error;
  if (text.size() > maxBytes) {
    eng::Log::Warning("Remote config: " + source + " is larger than " + std::to_string(maxBytes) +
                 " bytes; earlier values stay in force");
    status = eng::RemoteFetchStatus::Failure;
    return;
  }
  int line = 0;
  if (!ParseValues(text, values, error, &line)) {
    eng::Log::Warning("Remote config: " + source + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + error +
                 "; earlier values stay in force");
    status = eng::RemoteFetchStatus::Failure;
    return;
  }
  fetched = std::move(values);
  hasFetched = true;
  prefs->SetString(kFetchedKey, DumpValues(fetched));
  prefs->SetString(kFetchTimeKey, std::to_string(clock->UtcSeconds()));
  eng::Log::Info("Remote config: fetched " + std::to_string(fetched.size()) + " values from " + source);
  status = eng::RemoteFetchStatus::Success;
}

FileRemoteConfig::FileRemoteConfig(std::string source, eng::Prefs& prefs, const eng::Clock& clock, eng::TextDownloader* downloads,
                                   size_t maxBytes, double timeoutSeconds, bool sourceIsAddress)
    : shared_(std::make_shared<Shared>()), downloads_(downloads), timeoutSeconds_(timeoutSeconds),
      sourceIsAddress_(sourceIsAddress) {
  // Kept as plain pointers, so prefs and clock must outlive this object.
  shared_->prefs = &prefs;
  shared_->clock = &clock;
  shared_->source = std::move(source);
  shared_->maxBytes = maxBytes;
  std::string error;
  // Restores the last activated set, so its values are available before any fetch.
  if (prefs.HasKey(kActiveKey) && !ParseValues(prefs.GetString(kActiveKey), active_, error)) {
    eng::Log::Warning("Remote config: saved values unreadable (" + error + "); starting from the defaults");
    active_.clear();
  }
}

void FileRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) { defaults_ = defaults; }

std::shared_ptr<eng::RemoteFetch> FileRemoteConfig::Fetch(int64_t maxCacheAgeSeconds) {
  Shared& s = *shared_;
  // Cached values young enough are served without reading the source.
  if (s.prefs->HasKey(kFetchedKey) && s.prefs->HasKey(kFetchTimeKey)) {
    const std::string timeText = s.prefs->GetString(kFetchTimeKey);
    char* end = nullptr;
    long long fetchedAt = std::strtoll(timeText.c_str(), &end, 10);
    long long age = s.clock->UtcSeconds() - fetchedAt;
    std::map<std::string, std::string> cached;
    std::string error;
    // Fetched at 1000, now 1300, limit 600: age 300 is served. A clock set back gives a negative
    // age, and text without digits leaves `end` at the start; both go on to the source, as does a
    // saved copy that does not parse.
    if (end != timeText.c_str() && age >= 0 && age <= maxCacheAgeSeconds &&
        ParseValues(s.prefs->GetString(kFetchedKey), cached, error)) {
      // Sets the same state as a real fetch, so Activate works afterwards. The saved time is left
      // alone, so the age still counts from the real fetch.
      s.fetched = std::move(cached);
      s.hasFetched = true;
      eng::Log::Info("Remote config: using values fetched " + std::to_string(age) + " s ago");
      return std::make_shared<ReadyFetch>(eng::RemoteFetchStatus::Success);
    }
  }
  // The flag sends the source to the downloader even when it does not look like an http(s) URL.
  if (sourceIsAddress_ || SubprocessTextDownloader::IsHttpUrl(s.source)) {
    if (!downloads_) {
      eng::Log::Warning("Remote config: no downloader for " + s.source + "; earlier values stay in force");
      return std::make_shared<ReadyFetch>(eng::RemoteFetchStatus::Failure);
    }
    return std::make_shared<DownloadFetch>(downloads_->Get(s.source, timeoutSeconds_, s.maxBytes), shared_);
  }
  std::string text;
  std::string error;
  if (!ReadRegularFile(s.source, s.maxBytes, text, error)) {
    eng::Log::Warning("Remote config: cannot read " + s.source + ": " + error + "; earlier values stay in force");
    return std::make_shared<ReadyFetch>(eng::RemoteFetchStatus::Failure);
  }
  eng::RemoteFetchStatus status = eng::RemoteFetchStatus::Failure;
  s.Accept(text, status);
  return std::make_shared<ReadyFetch>(status);
}

// Replaces the whole active set, so a key absent from the new values falls back to its default.
// Clearing hasFetched makes a second call return false until another fetch succeeds.
bool FileRemoteConfig::Activate() {
  if (!shared_->hasFetched) return false;
  active_ = shared_->fetched;
  shared_->hasFetched = false;
  shared_->prefs->SetString(kActiveKey, DumpValues(active_));
  eng::Log::Info("Remote config: activated " + std::to_string(active_.size()) + " values");
  return true;
}

eng::RemoteValue FileRemoteConfig::GetValue(std::string_view key) const {
  const std::string k(key);
  if (auto it = active_.find(k); it != active_.end()) return {it->second, true};
  if (auto it = defaults_.find(k); it != defaults_.end()) return {it->second, true};
  return {};
}

// `out` is assigned only on success. Strings pass unchanged, true becomes "true" and 1.50 becomes
// "1.5"; null, arrays and objects are skipped with a warning while the rest still load.
bool FileRemoteConfig::ParseValues(const std::string& json, std::map<std::string, std::string>& out, std::string& error,
                                   int* line) {
  Json doc;
  JsonError jsonError;
  if (!LimitedJson::Parse(json, doc, jsonError)) {
    error = "not valid JSON: " + jsonError.reason;
    if (line) *line = jsonError.line;
    return false;
  }
  if (!doc.is_object()) {
    error = std::string("must hold a JSON object of values, not ") + doc.type_name();
    return false;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, v] : doc.items()) {
    if (v.is_string()) values[key] = v.get<std::string>();
    else if (v.is_boolean()) values[key] = v.get<bool>() ? "true" : "false";
    else if (v.is_number()) values[key] = v.dump();
    else eng::Log::Warning("Remote config: value of " + eng::quote::Quoted(key) + " is not text, a number or true/false; skipped");
  }
  out = std::move(values);
  return true;
}

// Every value is written as a JSON string, so ParseValues gives valid UTF-8 text back unchanged:
// "5" stays "5".
std::string FileRemoteConfig::DumpValues(const std::map<std::string, std::string>& values) {
  Json j = Json::object();
  for (const auto& [k, v] : values) j[k] = v;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform

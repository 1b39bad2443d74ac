#pragma once
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/services/TextDownload.h"

namespace platform {

// Text downloads on the desktop and headless shells through the system's `curl` program, run
// directly (no shell) on a thread of its own: http and https only, a time limit, a size cap and at
// most three redirects. Where `curl` is missing every request fails with that reason. A download
// still running when the downloader goes (the game exits) is ended with its `curl`. A platform
// HTTP client replaces this class behind TextDownloader.
class SubprocessTextDownloader : public eng::TextDownloader {
 public:
  static constexpr double kMaxTimeoutSeconds = 3600;  // a longer time limit is cut to this, s

  SubprocessTextDownloader();
  ~SubprocessTextDownloader() override;
  SubprocessTextDownloader(const SubprocessTextDownloader&) = delete;
  SubprocessTextDownloader& operator=(const SubprocessTextDownloader&) = delete;

  std::shared_ptr<eng::TextRequest> Get(std::string_view url, double timeoutSeconds, size_t maxBytes) override;
  // Only http:// and https:// addresses are fetched.
  static bool IsHttpUrl(std::string_view url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

  struct Children;  // the curl processes running, shared with their threads

 private:
  std::shared_ptr<Children> children_;
  std::vector<std::thread> threads_;  // one per download, joined at the end
};

}  // namespace platform

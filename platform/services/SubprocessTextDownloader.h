#pragma once
#include "engine/services/TextDownload.h"

namespace eng {

// Text downloads on the desktop and headless shells through the system's `curl` program, run
// directly (no shell) on a thread of its own: http and https only, a time limit, a size cap and at
// most three redirects. Where `curl` is missing every request fails with that reason. A platform
// HTTP client replaces this class behind TextDownloader.
class SubprocessTextDownloader : public TextDownloader {
 public:
  std::shared_ptr<TextRequest> Get(std::string_view url, double timeoutSeconds, size_t maxBytes) override;
  // Only http:// and https:// addresses are fetched.
  static bool IsHttpUrl(std::string_view url);
};

}  // namespace eng

#pragma once
#include "engine/services/TextDownload.h"

namespace platform::web {

// Text downloads in the browser through fetch(): relative addresses are the page's own files,
// answers are revalidated rather than taken stale from the HTTP cache, a time limit aborts the
// request and a body longer than the size cap is cut off as it streams in. The game polls each
// request from the frame loop; a request dropped before its answer is aborted.
class WebTextDownloader : public eng::TextDownloader {
 public:
  std::shared_ptr<eng::TextRequest> Get(std::string_view url, double timeoutSeconds, size_t maxBytes) override;

 private:
  int nextId_ = 1;
};

}  // namespace platform::web

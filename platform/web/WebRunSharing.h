#pragma once
#include <string>

#include "engine/services/RunSharing.h"

namespace platform::web {

// Shares the page's session as a link (the page's shareRun, index.html): on a phone through the
// system's share sheet (navigator.share), elsewhere by copying it (navigator.clipboard); the page
// says which on a short notice.
class WebRunSharing : public eng::RunSharing {
 public:
  bool ShareRun(std::string& error) override;
  bool SharePayload(const std::string& payload, std::string& error) override;
};

}  // namespace platform::web

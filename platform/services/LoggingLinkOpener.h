#pragma once
#include "engine/services/LinkOpener.h"

namespace platform {

// Where no browser exists (headless runs, tests): each address is logged as "Open URL: <url>".
class LoggingLinkOpener : public eng::LinkOpener {
 public:
  void Open(std::string_view url) override;
};

}  // namespace platform

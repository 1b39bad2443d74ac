#pragma once
#include "engine/services/LinkOpener.h"

namespace platform {

// On a desktop: hands http, https and mailto addresses to the desktop's URL opener (`xdg-open`),
// run directly with the address as its one argument. Other schemes are refused with a log line.
class DesktopLinkOpener : public eng::LinkOpener {
 public:
  void Open(std::string_view url) override;
  static bool IsOpenable(std::string_view url);
};

}  // namespace platform

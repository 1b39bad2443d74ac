#pragma once
#include "engine/services/LinkOpener.h"

namespace platform::web {

// Opens store, privacy and mail links in a new tab. Only web and mail addresses, and bare file
// names beside the page (the shipped privacy policy), are opened; any other scheme (javascript:,
// data:, ...) or path is refused and logged, since the address may come from a settings file.
class WebLinkOpener : public eng::LinkOpener {
 public:
  void Open(std::string_view url) override;
  static bool IsSafe(std::string_view url);
};

}  // namespace platform::web

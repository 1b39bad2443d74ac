#pragma once
#include <string>
#include <utility>

#include "engine/services/LinkOpener.h"

namespace platform {

// On a desktop: hands http, https and mailto addresses to the desktop's URL opener (`xdg-open`),
// run directly with the address as its one argument. The bare name of a file the game ships (the
// privacy policy's default) opens that file of the shipped folder. Anything else is refused with a
// log line.
class DesktopLinkOpener : public eng::LinkOpener {
 public:
  explicit DesktopLinkOpener(std::string shippedDir = {}) : shippedDir_(std::move(shippedDir)) {}
  void Open(std::string_view url) override;
  static bool IsOpenable(std::string_view url);
  // For a bare file name (letters, digits, '.', '-', '_'; no leading dot) of a regular file in
  // `shippedDir`: its file:// address; empty for anything else.
  static std::string ShippedFile(std::string_view name, const std::string& shippedDir);

 private:
  std::string shippedDir_;  // where the game's shipped files are; empty: none
};

}  // namespace platform

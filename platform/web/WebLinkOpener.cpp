/*
 * Opens a link in a new browser tab once its address passes the check in IsSafe; a refused one is
 * only logged.
 */
#include "platform/web/WebLinkOpener.h"

#include <emscripten.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace platform::web {
namespace {
EM_JS(void, vd_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
}

bool WebLinkOpener::IsSafe(std::string_view url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0 || lower.rfind("mailto:", 0) == 0) return true;
  // A bare file name beside the page (the shipped privacy policy): opened from the page's own folder.
  if (url.empty() || url.front() == '.' || url.size() > 255) return false;
  // With no slash, colon or percent sign allowed, the name can hold neither a path nor a scheme.
  for (char c : url)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

void WebLinkOpener::Open(std::string_view url) {
  if (!IsSafe(url)) {
    eng::Log::Warning("Link not opened (only web and mail addresses and the page's own files are): " + std::string(url));
    return;
  }
  eng::Log::Info("Opening link: " + std::string(url));
  // The view need not end in a zero byte, which UTF8ToString relies on, so a string copy is
  // passed.
  vd_open_link(std::string(url).c_str());
}

}  // namespace platform::web

/*
 * Puts a run's link on SDL's clipboard: both ways of sharing hand Copy a link, or an empty string
 * when there is none, and Copy sets the notice and the result.
 */
#include "platform/desktop/DesktopRunSharing.h"

#include <SDL2/SDL.h>

#include "platform/session/ReplayLink.h"

namespace platform::desktop {

bool DesktopRunSharing::ShareRun(std::string& error) {
  return Copy(link_ ? link_(error) : std::string(), error);
}

bool DesktopRunSharing::SharePayload(const std::string& payload, std::string& error) {
  return Copy(payload.empty() ? std::string() : ReplayLink::LinkOfPayload(pageUrl_, payload), error);
}

bool DesktopRunSharing::Copy(const std::string& link, std::string& error) {
  if (link.empty()) {
    // A reason the link source has already given is kept.
    if (error.empty()) error = "this session keeps no recording to share";
    notice_ = "This run cannot be shared";
    return false;
  }
  if (SDL_SetClipboardText(link.c_str()) != 0) {
    error = std::string("the clipboard refused the link: ") + SDL_GetError();
    notice_ = "The link could not be copied";
    return false;
  }
  notice_ = "Link copied: paste it to share";
  return true;
}

}  // namespace platform::desktop

/*
 * Turns a share request into a call to a function the page sets on `window`, and its zero or
 * nonzero answer into false with a message, or true.
 */
#include "platform/web/WebRunSharing.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// Without the page's function this gives 0, which ShareRun reports as an error.
EM_JS(int, vd_share_run, (), {
  return window["vdShareRun"] ? window["vdShareRun"]() : 0;
});

EM_JS(int, vd_share_payload, (const char* payload), {
  return window["vdSharePayload"] ? window["vdSharePayload"](UTF8ToString(payload)) : 0;
});

}  // namespace

bool WebRunSharing::SharePayload(const std::string& payload, std::string& error) {
  if (!payload.empty() && vd_share_payload(payload.c_str())) return true;
  error = "the page cannot share this run";
  return false;
}

bool WebRunSharing::ShareRun(std::string& error) {
  if (vd_share_run()) return true;
  error = "this session keeps no recording to share";
  return false;
}

}  // namespace platform::web

#include "platform/web/WebRunSharing.h"

#include <emscripten.h>

namespace platform::web {
namespace {

EM_JS(int, vd_share_run, (), {
  return window["vdShareRun"] ? window["vdShareRun"]() : 0;
});

}  // namespace

bool WebRunSharing::ShareRun(std::string& error) {
  if (vd_share_run()) return true;
  error = "this session keeps no recording to share";
  return false;
}

}  // namespace platform::web

#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// `vantrel-dash replay link FILE`: prints the link that shares the run recorded in FILE (a
// --record file), to the page named by the `shareLinkPageUrl` setting.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace platform

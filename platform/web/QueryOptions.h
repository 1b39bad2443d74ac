#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/session/CommandLine.h"

namespace platform::web {

// The page's query string as the command line would give it: `seed=N`, `quick-start`, `autopilot`,
// `ads=fill|nofill|slow`.
struct QueryOptions {
  ShellOptions shell;                // seed, quick start, autopilot and ads filled in; the rest at their defaults
  std::vector<std::string> ignored;  // parameters it did not understand, for the log
};

// `query` without the leading '?', e.g. "seed=7&quick-start". A seed that is not a whole
// non-negative number is ignored (and listed), keeping the default.
QueryOptions ParseQuery(std::string_view query);

}  // namespace platform::web

#pragma once
// The process's exit codes, the same in every shell.

namespace platform {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // something went wrong while running
constexpr int kExitUsage = 2;    // bad command line, script, settings or log file

}  // namespace platform

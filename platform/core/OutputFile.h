#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Files the game writes when asked to (a log, a replay, analytics, a screenshot) are never one of
// the files it reads: an output named like the save file, or a link to it, would write over the
// player's progress. `inputs` are those files (the save file, a script, settings, a replay); a
// save file's SQLite side files count as the save file.
enum class OutputMode { Truncate, Append };

// Empty when `path` may be written; otherwise why not: "it is the save file 'x'", "it is a
// folder", "it is not a regular file (a FIFO)". A missing file is fine.
std::string OutputRefusal(const std::string& path, const std::vector<std::string>& inputs);

// Opens `path` for writing without ever blocking (a FIFO is refused, not waited on) and without
// emptying it before it is known to be a plain file other than every input. -1 and `reason`
// (the refusal or the system's words) when it cannot.
int OpenOutput(const std::string& path, const std::vector<std::string>& inputs, OutputMode mode, std::string& reason);
// The same as a stdio stream (null on refusal).
std::FILE* OpenOutputStream(const std::string& path, const std::vector<std::string>& inputs, OutputMode mode,
                            std::string& reason);

}  // namespace platform

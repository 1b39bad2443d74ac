#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Reads a file the game was pointed at (a script, a settings file, a local remote-config source).
// Only a regular file of at most `maxBytes` is read, so a FIFO, a device or /dev/zero can neither
// block the start nor grow memory without end. False with `reason` ("it is a folder", "it is not a
// regular file (a FIFO)", "it is larger than N bytes", or the system's words) otherwise.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& reason);

// What a file that is neither a folder nor a regular file is, from its st_mode: "a FIFO", ...
const char* FileKind(unsigned mode);

}  // namespace platform

#pragma once
#include <string>
#include <vector>

namespace platform::render {

// Reads the bound framebuffer (width x height pixels) and writes it as a PNG, top row first.
// False, with the reason in `error`, when the file cannot be written or is one of `inputs`
// (see OpenOutput).
bool WriteScreenshot(const std::string& path, int width, int height, std::string& error,
                     const std::vector<std::string>& inputs = {});

}  // namespace platform::render

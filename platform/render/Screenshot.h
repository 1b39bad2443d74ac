#pragma once
#include <string>

namespace platform::render {

// Reads the bound framebuffer (width x height pixels) and writes it as a PNG, top row first.
// False, with the reason in `error`, when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace platform::render

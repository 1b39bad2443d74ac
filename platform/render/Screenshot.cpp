/*
 * Reads the bound framebuffer back from OpenGL, turns it into an opaque, top-down image and
 * encodes it as a PNG into a stdio stream. The size check and the read come before the output is
 * opened for truncation, so an empty frame never touches an existing file.
 */
#include "platform/render/Screenshot.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/OutputFile.h"
#include "platform/render/Gl.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform::render {

namespace {
// A short write is not reported to the encoder: it stays in the stream's error flag, which
// WriteScreenshot reads afterwards.
void WriteToStream(void* context, void* data, int size) {
  auto* f = static_cast<std::FILE*>(context);
  if (size > 0) std::fwrite(data, 1, static_cast<size_t>(size), f);
}
}  // namespace

bool WriteScreenshot(const std::string& path, int width, int height, std::string& error,
                     const std::vector<std::string>& inputs) {
  if (width <= 0 || height <= 0) {
    error = path + ": nothing was drawn";
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows start at the bottom; PNG rows at the top. Screens are opaque.
  std::vector<uint8_t> flipped(pixels.size());
  // With height 3, GL row 0 lands in row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], &pixels[static_cast<size_t>(y) * row], row);
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  std::string reason;
  std::FILE* f = OpenOutputStream(path, inputs, OutputMode::Truncate, reason);
  if (!f) {
    error = path + ": cannot write the screenshot: " + reason;
    return false;
  }
  const bool encoded = stbi_write_png_to_func(WriteToStream, f, width, height, 4, flipped.data(), static_cast<int>(row));
  const bool written = !std::ferror(f);
  // fclose comes first in the condition, so the stream is closed on every outcome and a failed
  // final flush counts too.
  if (std::fclose(f) != 0 || !encoded || !written) {
    error = path + ": cannot write the screenshot";
    return false;
  }
  return true;
}

}  // namespace platform::render

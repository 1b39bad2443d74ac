#pragma once
#include <memory>
#include <string>

namespace platform::render {

// A GL ES 3 context with no window, drawing into its own framebuffer of a fixed size: for
// screenshots and render tests on machines without a display (Mesa's software rasteriser).
class EglOffscreen {
 public:
  ~EglOffscreen();
  // Null, with the reason in `error`, when no context can be made.
  static std::unique_ptr<EglOffscreen> Create(int width, int height, std::string& error);
  int width() const { return width_; }
  int height() const { return height_; }
  // Binds its framebuffer (after something else bound another).
  void Bind() const;

 private:
  EglOffscreen() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform::render

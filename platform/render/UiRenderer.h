#pragma once
#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/render/UiBatch.h"
#include "platform/render/Viewport.h"

namespace platform::render {

// Draws a UiBatch in one call: one atlas texture, one dynamic buffer, alpha blended on top.
class UiRenderer {
 public:
  ~UiRenderer();
  bool Init();
  // Sends the atlas rows painted since the last call to the texture; before every Draw.
  void Upload(UiAtlas& atlas);
  void Draw(const UiBatch& batch, const Viewport& viewport, FrameStats& stats);

 private:
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, texture_ = 0;
  GLint uScreen_ = -1, uAtlas_ = -1;
  size_t capacity_ = 0;  // vertices the buffer holds
};

}  // namespace platform::render

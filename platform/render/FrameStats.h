#pragma once

namespace platform::render {

// What the last frame cost the GPU side.
struct FrameStats {
  int drawCalls = 0;       // glDraw* calls
  int instances = 0;       // meshes drawn
  int culled = 0;          // renderers skipped: outside the view, past the far plane or masked out
  int uiTriangles = 0;
};

}  // namespace platform::render

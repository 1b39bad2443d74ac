/*
 * Renders a world into an off-screen surface and hands the pixels back as a file or a byte buffer.
 * The constructor leaves the renderer null when the surface or the renderer fails to start, and
 * the drawing methods use both unchecked, so test ready() first. Each method binds the surface
 * before touching GL, so several frames can be used in turn.
 */
#ifdef VD_HAVE_RENDER
#include "support/OffscreenFrame.h"

#include <cstdlib>
#include <iostream>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/render/EglOffscreen.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Viewport.h"

namespace testsupport {

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
  std::string error;
  surface_ = platform::render::EglOffscreen::Create(width, height, error);
  if (!surface_) return;
  auto renderer = std::make_unique<platform::render::Renderer>();
  if (renderer->Init(platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath)))
    renderer_ = std::move(renderer);
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them.
OffscreenFrame::~OffscreenFrame() = default;

int OffscreenFrame::Draw(eng::World& world) {
  const platform::render::Viewport vp = platform::render::FitViewport(width_, height_);
  // The UI is laid out for the fitted viewport, which can differ from the surface's size.
  world.input().SetScreenSize(vp.width, vp.height);
  surface_->Bind();
  renderer_->Render(world, vp, width_, height_);
  return renderer_->stats().drawCalls;
}

void OffscreenFrame::DrawWorldOnly(eng::World& world) {
  const platform::render::Viewport vp = platform::render::FitViewport(width_, height_);
  world.input().SetScreenSize(vp.width, vp.height);
  surface_->Bind();
  platform::render::FrameStats stats;
  renderer_->scene().Collect(world, static_cast<float>(vp.width) / static_cast<float>(vp.height));
  renderer_->scene().Draw(vp, stats);
}

std::string OffscreenFrame::Keep(const std::string& name) const {
  const char* dir = std::getenv("VD_SHOT_DIR");
  // An empty variable counts as unset.
  if (!dir || !*dir) return {};
  const std::string path = std::string(dir) + "/" + name;
  std::string error;
  surface_->Bind();
  if (!platform::render::WriteScreenshot(path, width_, height_, error)) {
    std::cerr << "screenshot: " << error << "\n";
    return {};
  }
  std::cout << "screenshot: " << path << "\n";
  return path;
}

void OffscreenFrame::ReadPixels(std::vector<uint8_t>& out) const {
  // Four bytes a pixel: 100 x 50 gives 20000.
  out.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  surface_->Bind();
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
}

}  // namespace testsupport
#endif

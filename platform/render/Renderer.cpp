/*
 * Draws a frame in layers: letterbox bars, the 3D scene, then the UI on top. Start-up runs either
 * in one go through Init or through InitLazily, after which PrepareMore makes the scene and then
 * the rest of the UI atlas piece by piece. One of the two must have run before Render, since it
 * creates batch_.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace platform::render {
namespace {

bool CouldNotStart() {
  eng::Log::Error("Renderer could not start: the screen stays blank");
  return false;
}

}  // namespace

std::vector<uint8_t> Renderer::ReadFile(const std::string& path) {
  // stdio, not streams: the web build then carries no stream or locale code at all.
  std::vector<uint8_t> bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  uint8_t buf[16384];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return bytes;
}

bool Renderer::Init(const std::vector<uint8_t>& font) {
  atlas_.Build(font);
  batch_ = std::make_unique<UiBatch>(atlas_);
  return ui_.Init() ? InitScene() : CouldNotStart();
}

bool Renderer::InitLazily(const std::vector<uint8_t>& font) {
  atlas_.Start(font);
  batch_ = std::make_unique<UiBatch>(atlas_);
  sceneLeft_ = true;
  return ui_.Init() || CouldNotStart();
}

bool Renderer::InitScene() {
  // Cleared before the attempt, so a failed start is not tried again on later frames.
  sceneLeft_ = false;
  return scene_.Init() || CouldNotStart();
}

bool Renderer::PrepareMore() {
  if (sceneLeft_) {
    // Two pieces: the meshes on the CPU, then the shader and buffers.
    if (!scene_.meshesBuilt()) {
      scene_.BuildMeshes();
    } else {
      InitScene();
    }
    return true;
  }
  return atlas_.BakeMore();
}

void Renderer::Render(eng::World& world, const Viewport& vp, int drawableWidth, int drawableHeight,
                      const eng::ScreenRect* focus) {
  stats_ = FrameStats{};
  // Bars first, then the game's viewport over them.
  if (vp.width != drawableWidth || vp.height != drawableHeight) {
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(((kBarColor >> 16) & 255) / 255.0f, ((kBarColor >> 8) & 255) / 255.0f, (kBarColor & 255) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  scene_.Collect(world, static_cast<float>(vp.width) / static_cast<float>(vp.height));
  // Collect has just looked for a camera; when there is one, the scene's leftover set-up is done
  // at once, as Draw only clears the viewport without a shader program.
  if (sceneLeft_ && scene_.hasCamera()) InitScene();
  scene_.Draw(vp, stats_);
  stats_.instances = static_cast<int>(scene_.instances().size());
  batch_->Build(world);
  // The ring is a 240th of the viewport's height, 4.5 pixels at 1080, and never under 3.
  if (focus) batch_->AddFocusRing(*focus, std::max(3.0f, static_cast<float>(vp.height) / 240));
  ui_.Upload(atlas_);
  ui_.Draw(*batch_, vp, stats_);
}

}  // namespace platform::render

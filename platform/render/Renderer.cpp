#include "platform/render/Renderer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace platform::render {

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
  const bool ok = scene_.Init() && ui_.Init(atlas_);
  if (!ok) eng::Log::Error("Renderer could not start: the screen stays blank");
  return ok;
}

void Renderer::Render(eng::World& world, const Viewport& vp, int drawableWidth, int drawableHeight) {
  stats_ = FrameStats{};
  // Bars first, then the game's viewport over them.
  if (vp.width != drawableWidth || vp.height != drawableHeight) {
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(((kBarColor >> 16) & 255) / 255.0f, ((kBarColor >> 8) & 255) / 255.0f, (kBarColor & 255) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  scene_.Collect(world, static_cast<float>(vp.width) / static_cast<float>(vp.height));
  scene_.Draw(vp, stats_);
  stats_.instances = static_cast<int>(scene_.instances().size());
  batch_->Build(world);
  ui_.Draw(*batch_, vp, stats_);
}

}  // namespace platform::render

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameStats.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Viewport.h"

namespace eng {
class World;
struct ScreenRect;
}

namespace platform::render {

// The one renderer of the desktop and web shells: the 3D scene through the main camera, then the
// UI on top, inside the game's viewport; letterbox bars around it.
class Renderer {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr uint32_t kBarColor = 0x0B1324;  // letterbox bars, darker than the game's night blue

  // Needs a current GL context. `font` holds the TrueType file; false when the shaders failed.
  bool Init(const std::vector<uint8_t>& font);
  // The same with only what a first frame of UI needs made now (the atlas's layout, the UI's
  // shader): the rest comes a piece per PrepareMore() call, or at once when a frame needs it.
  // Only the atlas rows painted are sent, so it needs a GL whose new textures read as zero (WebGL).
  bool InitLazily(const std::vector<uint8_t>& font);
  // Makes one more piece of what InitLazily left; false once nothing is left.
  bool PrepareMore();
  // Draws the frame into the bound framebuffer of `drawableWidth` x `drawableHeight` pixels, with
  // the keyboard's focus ring around `focus` (game pixels) when given.
  void Render(eng::World& world, const Viewport& viewport, int drawableWidth, int drawableHeight,
              const eng::ScreenRect* focus = nullptr);
  const FrameStats& stats() const { return stats_; }
  SceneRenderer& scene() { return scene_; }

  // Reads a whole file (the font); empty when it cannot.
  static std::vector<uint8_t> ReadFile(const std::string& path);

 private:
  bool InitScene();

  UiAtlas atlas_;
  SceneRenderer scene_;
  UiRenderer ui_;
  std::unique_ptr<UiBatch> batch_;
  FrameStats stats_;
  bool sceneLeft_ = false;  // InitLazily left the scene's meshes and shader
};

}  // namespace platform::render

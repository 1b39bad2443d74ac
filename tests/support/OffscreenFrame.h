#pragma once
// A world drawn as the desktop shell draws it, off-screen at a phone's size, for tests that count
// what a frame costs or keep it as a picture to look at. With VD_SHOT_DIR set, Keep() writes the
// frame there as a PNG; without it, pictures are not kept.
#ifdef VD_HAVE_RENDER
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
}
namespace platform::render {
class EglOffscreen;
class Renderer;
}  // namespace platform::render

namespace testsupport {

class OffscreenFrame {
 public:
  OffscreenFrame(int width, int height);
  ~OffscreenFrame();
  // False where the machine has no off-screen GL ES 3 context.
  bool ready() const { return renderer_ != nullptr; }
  // Draws the world's frame and answers its draw calls.
  int Draw(eng::World& world);
  // Draws only what the main camera sees, without the UI over it.
  void DrawWorldOnly(eng::World& world);
  // Writes the last drawn frame as VD_SHOT_DIR/name; the path written, empty when none was.
  std::string Keep(const std::string& name) const;
  // The last drawn frame, RGBA bytes, bottom row first.
  void ReadPixels(std::vector<uint8_t>& out) const;
  platform::render::Renderer& renderer() { return *renderer_; }

 private:
  int width_, height_;
  std::unique_ptr<platform::render::EglOffscreen> surface_;
  std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace testsupport
#endif

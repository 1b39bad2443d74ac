// Build tool: writes the web app's home-screen icons, drawn by the game's content code, as PNG
// files. `vd_web_icons DIR` writes DIR/icon-192.png and DIR/icon-512.png.
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "game/content/AppIcon.h"

namespace {

// The icon is opaque: RGB rows compress better than RGBA.
bool WriteOpaquePng(const std::string& path, const content::PictureData& icon) {
  std::vector<unsigned char> rgb;
  rgb.reserve(icon.rgba.size() / 4 * 3);
  for (size_t i = 0; i < icon.rgba.size(); i += 4) rgb.insert(rgb.end(), &icon.rgba[i], &icon.rgba[i] + 3);
  return stbi_write_png(path.c_str(), icon.width, icon.height, 3, rgb.data(), icon.width * 3) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vd_web_icons DIR\n");
    return 2;
  }
  stbi_write_png_compression_level = 9;  // shipped with the page: every byte counts
  for (int size : {192, 512}) {
    content::PictureData icon;
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!content::BuildAppIcon(size, icon) ||
        !WriteOpaquePng(path, icon)) {
      std::fprintf(stderr, "vd_web_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

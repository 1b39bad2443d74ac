#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A UI picture as plain data: RGBA pixels (straight alpha, rows top to bottom) and how to
// stretch it. Pictures are drawn white-based where the game tints them (buttons, panels, bars)
// and in their own colours where they are icons (coin, magnet).
struct PictureData {
  int width = 0, height = 0;     // pixels
  std::vector<uint8_t> rgba;     // width * height * 4
  int slice = 0;                 // nine-slice border in pixels (rounded corners keep their size); 0 = stretch
  std::string overlay;           // text drawn centred on top (a letter tile's letter, "2x"); empty = none
  uint32_t overlayColor = 0xFFFFFF;  // RGB of the overlay
  float overlaySize = 0.7f;      // overlay line height as a share of the picture's height
};

// Every picture name the UI may use: "button", "card", "bar", "coin", "magnet", "jetpack", "2x",
// "sound_on", "sound_off", "lock", "tick", "vantrel" (a charge), "menu", "star", "star_gold", "bag",
// "flag", "calendar", "video", "heart", "tiles", "arrow_left", "arrow_right", "arrow_up", "arrow_down",
// "arrow_sides", the runner looks' portraits "look_0" .. "look_4", then "letter_A_grey" .. "letter_Z_grey" and
// "letter_A_green" .. "letter_Z_green". An empty picture name is a plain rect (no picture).
std::vector<std::string> PictureNames();

// Draws the picture of that name; false for a name it does not know.
bool BuildPicture(std::string_view name, PictureData& out);

}  // namespace content

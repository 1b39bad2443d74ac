#pragma once
#include "game/content/PictureLibrary.h"

namespace content {

// The game's home-screen icon at `size` × `size` pixels, drawn from shapes (no image files): the
// night sky, the three lanes running to the horizon, and the orange V above them. Full-bleed, so a
// launcher's rounded corners cut only sky.
// A size below 16 or above 2048 is refused (false).
bool BuildAppIcon(int size, PictureData& out);

}  // namespace content

#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace platform {

// A key pressed while the settings' remap row waits for one (the key map's capturing()): the key
// is bound to that control and the key map saved, Escape gives the remap up, and the menus' own
// keys (confirm, back, Tab, Shift+Tab) stay theirs. The key is reported to the input's listener
// first, so a recording of the session finishes the same remap when it plays back.
// False when no remap waits (the key is then the caller's to use).
bool FinishKeyRemap(eng::World& world, std::string_view keyName);

}  // namespace platform

#pragma once

namespace eng {
class Prefs;
}

namespace platform::web {

// The player's settings that the browser already knows: a system asking for reduced motion sets
// the game's first value of it (a choice the player made in the game stays theirs).
void SeedFromSystemSettings(eng::Prefs& prefs);

}  // namespace platform::web

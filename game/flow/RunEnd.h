#pragma once

namespace eng {
class World;
}

// What a run leaves behind, however it ends: the game-over screen, play again or home from the
// pause panel, the quit confirmation, a stop signal or a closed window or page. Its best score, its
// coins (the multipliers the balance has not been paid yet), the missions it unlocked and the
// analytics event of its end are kept once: whichever end path comes first keeps them, and a later
// one finds nothing left to keep. A revive opens the run again, so its next end counts too.
namespace run_end {

// Saved: the number of runs that have ended (a revived run counts once), which the rate prompt
// waits on. Prefs int, default 0.
constexpr const char* kRunsEndedKey = "runsEnded";

// The run now shown has ended: keeps its result, and sends its end event once.
void Keep(eng::World& world);
// The run may end unseen (the page hidden or the focus lost, perhaps for good): keeps its best,
// coins and missions now, but not its end event, since the run may well go on.
void Checkpoint(eng::World& world);
// A revive: the run goes on, and its next end keeps what it adds.
void Reopen();

// The distance event of a run's score ("Above_Meter_300" … "Above_30000_Meter").
const char* DistanceEvent(int score);

}  // namespace run_end

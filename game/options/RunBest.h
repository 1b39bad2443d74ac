#pragma once
// The best score of the kind of run being played: relaxed runs (at the player's relaxed pace)
// keep a best of their own, apart from normal runs, so neither is measured against the other.
class GameStats;

namespace run_best {

// The run being played, or the next one, is relaxed.
bool Relaxed();
// The best of this kind of run.
int Best(GameStats& stats);
// Keeps `score` as this kind's best when it beats it.
void Keep(GameStats& stats, int score);
// The relaxed runs' best (also when normal runs are being played).
int RelaxedBest();

}  // namespace run_best

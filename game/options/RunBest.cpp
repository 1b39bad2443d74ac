/*
 * Sends best-score reads and writes to one of two stores, GameStats or the relaxed key, by the
 * setting at the moment of the call.
 */
#include "game/options/RunBest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/save/GameStats.h"

namespace run_best {

bool Relaxed() { return player_options::RelaxedSpeed(); }

int RelaxedBest() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? std::max(0, w->prefs().GetInt(option_keys::kRelaxedHighScore, 0)) : 0;
}

int Best(GameStats& stats) { return Relaxed() ? RelaxedBest() : stats.HighScore(); }

void Keep(GameStats& stats, int score) {
  // An equal score writes nothing: with a best of 500, only 501 or more is kept.
  if (score <= Best(stats)) return;
  if (!Relaxed()) {
    stats.SetHighScore(score);
  } else if (eng::World* w = eng::World::CurrentOrNull()) {
    w->prefs().SetInt(option_keys::kRelaxedHighScore, score);
  }
}

}  // namespace run_best

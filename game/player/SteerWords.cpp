/*
 * Supplies the steering prompts, choosing between two fixed wordings by the tap-zone option on
 * each call. The results point to string literals, so they stay valid for the whole program and
 * must not be freed.
 */
#include "game/player/SteerWords.h"

#include "game/options/PlayerOptions.h"

namespace steer_words {
namespace {
// The swipe wording comes first; swapped arguments would still compile and reverse the prompts.
const char* Pick(const char* swipes, const char* taps) { return player_options::TapZones() ? taps : swipes; }
}  // namespace

const char* Jump() { return Pick("Swipe up to jump", "Tap the middle high to jump"); }
const char* Roll() { return Pick("Swipe down to roll", "Tap the middle low to roll"); }
const char* Lanes() { return Pick("Swipe to change lane", "Tap a side to change lane"); }
const char* VantrelRun() { return Pick("Double tap for the Vantrel run", "Two fingers for the Vantrel run"); }
const char* MenuHint() {
  return Pick("Swipe to dodge, jump and roll.\nDouble tap for the Vantrel run.",
              "Tap a zone to dodge, jump and roll.\nTwo fingers for the Vantrel run.");
}
const char* VantrelOffer() {
  return Pick("Double tap in a run: a new look, and the next crash is forgiven.",
              "Two fingers in a run: a new look, and the next crash is forgiven.");
}

}  // namespace steer_words

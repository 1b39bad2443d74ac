/*
 * Builds the "count / target" text of a mission row. Text picks the count by mission number, from
 * the saved best run or the caller's Counts, and clamps it to the mission's target. It only reads,
 * so it can be called at every redraw.
 */
#include "game/missions/MissionProgress.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/missions/MissionRules.h"

namespace mission_progress {
namespace {

// "n / target"; a count past the target (a flag that was never moved) shows the target.
std::string OutOf(int64_t n, int target) { return Grouped(std::clamp<int64_t>(n, 0, target)) + " / " + Grouped(target); }

}  // namespace

std::string Grouped(int64_t n) {
  const bool negative = n < 0;
  // Negating in unsigned arithmetic keeps the lowest int64_t value from overflowing.
  const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "2140" at i = 1, with
    // three left. The i > 0 test keeps "500" from becoming ",500".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string Text(int mission, const eng::Prefs& prefs, const Counts& c) {
  if (mission < 0 || mission >= mission_rules::kMissionCount) return {};
  const int target = mission_rules::kTargets[static_cast<size_t>(mission)];
  switch (mission) {
    case 0:
    case 3:
      return OutOf(prefs.GetInt(mission_rules::kBestRunCoinsKey, 0), target);
    case 1:
    case 4:
    case 9:
      return OutOf(c.highScore, target);
    case 2:
      return OutOf(c.magnets, target);
    case 5:
      return OutOf(c.charges, target);
    case 6:
      return OutOf(c.doubleCoins, target);
    case 7:
      return OutOf(c.jetpacks, target);
    default:
      return OutOf(0, target);  // a daily word completed achieves it at once
  }
}

}  // namespace mission_progress

/*
 * Keeps each mission's state as a string flag in the prefs and moves it one way, from locked
 * through unlocked to completed. Unlock and Claim both test the present flag first, so a repeated
 * call changes nothing. Advance and CheckRunEnd decide when a mission has earned its Unlock.
 */
#include "game/missions/MissionRules.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "game/flow/RunCarryOver.h"

namespace mission_rules {
namespace {

bool Reads(const eng::Prefs& prefs, int mission, std::string_view value) {
  const std::string_view key = Key(mission);
  return !key.empty() && prefs.StringIs(key, value);
}

}  // namespace

std::string_view Key(int mission) {
  if (mission < 0 || mission >= kMissionCount) return {};
  return kKeys[static_cast<size_t>(mission)];
}

bool Unlock(eng::Prefs& prefs, int mission) {
  if (!Reads(prefs, mission, kLocked)) return false;
  prefs.SetString(Key(mission), kUnlocked);
  // Raised only on a real move out of locked, so a mission already claimed does not call for
  // attention again.
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->missionCompleteCheck = true;
  return true;
}

// The counter stops at countCap + 1, so unlockAbove must not exceed countCap if counting alone is
// to unlock. With both at 2, the third call takes the counter from 2 to 3 and unlocks.
void Advance(eng::Prefs& prefs, int mission, int& counter, int countCap, int unlockAbove) {
  if (counter <= countCap && Reads(prefs, mission, kLocked)) counter += 1;
  if (counter > unlockAbove) Unlock(prefs, mission);
}

void CheckRunEnd(eng::Prefs& prefs, int score, int runCoins, int missionEightCounter, bool relaxed) {
  // A relaxed run withholds only the score missions 1, 4 and 9; its coins and jetpack pickups
  // still count.
  const bool scoreCounts = !relaxed;
  if (scoreCounts && score >= kTargets[1]) Unlock(prefs, 1);
  if (scoreCounts && score >= kTargets[4]) Unlock(prefs, 4);
  if (runCoins >= kTargets[0]) Unlock(prefs, 0);
  if (runCoins >= kTargets[3]) Unlock(prefs, 3);
  if (scoreCounts && score >= kTargets[9]) Unlock(prefs, 9);
  if (missionEightCounter >= kTargets[7]) Unlock(prefs, 7);
  if (runCoins > prefs.GetInt(kBestRunCoinsKey, 0)) prefs.SetInt(kBestRunCoinsKey, runCoins);
}

bool Claim(eng::Prefs& prefs, int mission) {
  if (!Reads(prefs, mission, kUnlocked)) return false;
  prefs.SetString(Key(mission), kCompleted);
  return true;
}

bool IsUnlocked(const eng::Prefs& prefs, int mission) { return Reads(prefs, mission, kUnlocked); }
bool IsCompleted(const eng::Prefs& prefs, int mission) { return Reads(prefs, mission, kCompleted); }

bool AnyWaiting(const eng::Prefs& prefs) {
  for (int i = 0; i < kMissionCount; ++i)
    if (IsUnlocked(prefs, i)) return true;
  return false;
}

}  // namespace mission_rules

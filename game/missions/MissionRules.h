#pragma once
#include <array>
#include <string_view>

namespace eng {
class Prefs;
}

// The one-way mission flags "Mission0" … "Mission9": "locked" → "Unlocked" (achieved, reward
// waiting) → "Completed" (claimed). Every place that achieves a mission goes through here.
namespace mission_rules {

inline constexpr int kMissionCount = 10;
inline constexpr std::string_view kLocked = "locked";
inline constexpr std::string_view kUnlocked = "Unlocked";
inline constexpr std::string_view kCompleted = "Completed";

// What each mission asks for, by number, in its own unit: coins or a score in one run, pickups,
// purchases, daily words.
inline constexpr std::array<int, kMissionCount> kTargets = {500, 1000, 3, 1000, 3000, 5, 3, 5, 1, 30000};
// The most coins collected in one run (int), kept by the end-of-run checks so the mission panel
// can tell how near the coin missions are.
inline constexpr std::string_view kBestRunCoinsKey = "bestRunCoins";

// The saved string flags, by mission number.
inline constexpr std::array<std::string_view, kMissionCount> kKeys = {
    "Mission0", "Mission1", "Mission2", "Mission3", "Mission4",
    "Mission5", "Mission6", "Mission7", "Mission8", "Mission9",
};

// "Mission" + i; i outside 0–9 (a bad row or a damaged layout) yields an empty key, which no rule touches.
std::string_view Key(int mission);

// The unlock rule: a "locked" flag becomes "Unlocked" and the keep-alive holder's
// missionCompleteCheck is set; any other value is left alone. Returns whether it unlocked.
bool Unlock(eng::Prefs& prefs, int mission);

// A pickup or purchase counter: counts while the mission is "locked" and the counter is at most
// `countCap`, then unlocks the mission once the counter exceeds `unlockAbove`.
void Advance(eng::Prefs& prefs, int mission, int& counter, int countCap, int unlockAbove);

// The end-of-run checks of the game-over screen, in their fixed order: mission 1 (score ≥ 1000),
// 4 (score ≥ 3000), 0 (coins ≥ 500), 3 (coins ≥ 1000), 9 (score ≥ 30000), 7 (jetpacks > 4);
// the run's coins also raise the best kept under kBestRunCoinsKey. A `relaxed` run (at the
// slower pace) counts for no score mission: its score is not one of the speed the targets ask
// for. Its coins and pickups count as any run's, being the same coins on the same track.
void CheckRunEnd(eng::Prefs& prefs, int score, int runCoins, int missionEightCounter, bool relaxed);

// The claim rule: only a mission that reads "Unlocked" (0–9) becomes "Completed". Returns whether
// it did, which is when its reward is paid; a second press, a stale row or a bad index pays nothing.
bool Claim(eng::Prefs& prefs, int mission);

bool IsUnlocked(const eng::Prefs& prefs, int mission);
bool IsCompleted(const eng::Prefs& prefs, int mission);
// Whether any mission waits to be claimed.
bool AnyWaiting(const eng::Prefs& prefs);

}  // namespace mission_rules

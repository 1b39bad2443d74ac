#pragma once
#include <cstdint>
#include <string>

namespace eng {
class Prefs;
}

// How far a mission not yet achieved has come, as its row on the mission panel says it under
// what the mission asks: "312 / 500" (the best run's coins), "2,140 / 3,000" (the best score),
// "1 / 3" (magnets picked up). The pickup and purchase counts are those since the game started,
// as the missions count them.
namespace mission_progress {

struct Counts {
  int highScore = 0;    // the best score kept
  int magnets = 0;      // magnet pickups toward mission 2
  int charges = 0;      // Vantrel charges bought toward mission 5
  int doubleCoins = 0;  // double-coins pickups toward mission 6
  int jetpacks = 0;     // jetpack pickups toward mission 7
};

// The row's text for `mission` (0-9); empty for any other number.
std::string Text(int mission, const eng::Prefs& prefs, const Counts& counts);

// A count as the panel shows it, thousands grouped: 2140 -> "2,140".
std::string Grouped(int64_t n);

}  // namespace mission_progress

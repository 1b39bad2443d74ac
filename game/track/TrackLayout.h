#pragma once
#include <array>
#include <vector>

#include "game/track/ItemType.h"

// The track's measures and its library of obstacle blocks: the data the track templates are built
// from, kept in one place so that the autopilot and the tests read the same numbers.
//
// World units; +z forward, +y up. Trains are rooted at their front and run to +kTrainLength;
// barricades are centred on their row position.
namespace track {

inline constexpr double kSegmentLength = 150;     // a segment's length; its "Spwan Point" is at the end
// The marker at a segment's end where the next one goes: made by the scene, looked up by the
// recycler. Spelt exactly as written; both sides use this one name.
inline constexpr const char* kSpawnPointName = "Spwan Point";
inline constexpr double kFirstRowAhead = 150;     // a block's row 0, ahead of its root
inline constexpr double kRowSpacing = 25;         // between a block's rows
inline constexpr double kTrainLength = 45;
inline constexpr double kTrainWidth = 5.5;
inline constexpr double kTrainHeight = 6.5;       // the walkable roof
inline constexpr double kTrainCrashHeight = 6;    // top of a train's front face and side volumes
inline constexpr double kRampLength = 15;         // a slanted train's ramp, from y 0 to the roof
inline constexpr double kBarricadeWidth = 5;
inline constexpr double kBarricadeDepth = 1;
inline constexpr double kSmallBarricadeHeight = 2.4;  // jump it
inline constexpr double kLargeBarricadeBottom = 2.2;  // roll under the bar
inline constexpr double kLargeBarricadeTop = 6;
inline constexpr double kCoinRadius = 1;
inline constexpr double kCoinHeight = 1.5;        // a coin's centre above its row
inline constexpr double kPickupSize = 2;          // edge of a pickup's volume
inline constexpr double kPickupSpawnY = -1.2;     // where the run screen puts pickups
// A pickup's drawn part (model and glow) under its root, which holds the volume.
inline constexpr const char* kPickupModelName = "Bob";

inline constexpr std::array<const char*, 2> kSegmentTemplates = {"segment_city", "segment_sign"};

// One block template: its name and, per lane, one character per row (row 0 nearest):
// '.' nothing, 'T' train, 'S' slanted train, 'B' barricade.
struct BlockLayout {
  const char* name;
  const char* left;
  const char* center;
  const char* right;
};

// The run's first block: a train ahead in the middle lane, where the runner starts.
const BlockLayout& FirstBlock();
// The blocks drawn at random after the first one. Each leaves a way through at every speed the
// run reaches: no two straight trains overlap in all three lanes, a lane change never needs a
// gap shorter than a row, and barricades in one lane are at least two rows apart.
const std::vector<BlockLayout>& BlockLibrary();
// A lane string as cells; unknown characters read as nothing.
std::vector<ItemType> ParseLane(const char* cells);

}  // namespace track

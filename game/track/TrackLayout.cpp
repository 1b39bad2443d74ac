/*
 * Keeps the obstacle layouts as short strings and turns a lane string into cells. Both layout
 * accessors return references to function-local statics, built on the first call and shared by
 * every later one.
 */
#include "game/track/TrackLayout.h"

#include <cstring>

namespace track {

const BlockLayout& FirstBlock() {
  static const BlockLayout first{"block_first", ".....", "..TT.", "....."};
  // By the header's measures these two trains start 200 and 225 units past the block's root; at 45
  // units long they overlap into one unbroken obstacle.
  return first;
}

const std::vector<BlockLayout>& BlockLibrary() {
  // Trains sit in rows 0 to 3 only, so a train ends 30 units before the next block's first row.
  static const std::vector<BlockLayout> library = {
      {"block_gate_sides", "TT...", "...B.", "..TT."},
      {"block_center_run", ".B...", "TTT..", "...B."},
      {"block_slant_middle", "TTT..", "STT..", "TTT.."},
      {"block_slant_side", "ST...", "TT.B.", "....B"},
      {"block_barricade_walls", "B.B.B", "B.B.B", "B.B.B"},
      {"block_slalom", "B..T.", ".B..B", "..B.."},
      {"block_double_side", "TT...", "TT...", "..B.B"},
      {"block_late_switch", "...T.", "...B.", "T...."},
      {"block_ramp_left", ".STT.", "TT...", "....."},
      {"block_staggered", "T..T.", "..B..", ".T..."},
      {"block_long_sides", "TTTT.", "..B..", "TTTT."},
      {"block_slant_right_long", "..B.B", "TTT..", "STTT."},
      {"block_mixed_barricades", ".B..B", "B..B.", "..B.."},
      {"block_train_and_bars", "T.B..", ".T..B", "B...."},
      {"block_slant_center_bars", "B..B.", "STT..", ".B..B"},
  };
  return library;
}

// One cell comes out per character, so "ST..." gives SlantTrain, Train and three None; a null
// pointer gives an empty lane.
std::vector<ItemType> ParseLane(const char* cells) {
  std::vector<ItemType> out;
  if (!cells) return out;
  out.reserve(std::strlen(cells));
  for (const char* c = cells; *c; ++c) {
    switch (*c) {
      case 'T': out.push_back(ItemType::Train); break;
      case 'S': out.push_back(ItemType::SlantTrain); break;
      case 'B': out.push_back(ItemType::Barricade); break;
      default: out.push_back(ItemType::None); break;
    }
  }
  return out;
}

}  // namespace track

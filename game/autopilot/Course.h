#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/track/TrackLayout.h"

// The obstacles of a stretch of track as the way search sees them: trains, slanted trains and
// barricades by lane and z, made either from the block library (with a chosen mirroring and
// barricade draw) or from the pools of a running game.
namespace pilot {

enum class Kind : uint8_t { Train, Slant, SmallBar, LargeBar };

struct Obstacle {
  Kind kind;
  int lane;  // 0 left, 1 middle, 2 right
  double z;  // world z: a train's front, a barricade's centre
};

// One block placed on the track: which template, its root z, whether its side lanes are
// exchanged, and which of its barricades are large (bit i for the i-th barricade in fill order:
// left lane rows upward, then centre, then right, as the block fills them).
struct PlacedBlock {
  const track::BlockLayout* layout = nullptr;
  double rootZ = 0;
  bool mirrored = false;
  uint32_t largeBars = 0;
};

// Barricades in a layout, the number of bits a draw has.
int BarricadeCount(const track::BlockLayout& layout);

class Course {
 public:
  void Reserve(size_t n) { items_.reserve(n); }
  void Clear() { items_.clear(); }
  void Add(const Obstacle& o);
  void AddBlock(const PlacedBlock& block);
  // Sorts; call after adding, before reading.
  void Finish();
  const std::vector<Obstacle>& obstacles() const { return items_; }
  // Index of the first obstacle whose z is at least `z` (obstacles sorted by z).
  size_t FirstFrom(double z) const;
  // The z beyond which nothing stands: a train's back, a barricade's far face.
  double EndZ() const;

 private:
  std::vector<Obstacle> items_;
};

// A block's name with its mirroring and draw, for messages: "block_slalom mirrored draw 5".
std::string Describe(const PlacedBlock& block);

}  // namespace pilot

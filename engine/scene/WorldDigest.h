#pragma once
#include <cstdint>
#include <string>

namespace eng {

class World;

// A 64-bit digest of everything a run's outcome is made of: the frame and its clocks, the random
// source, every live object's name, active flag and placement, and the save data (its aside entries left out). Two worlds that
// played the same run bit for bit give the same digest; floating-point values count by their bits.
class WorldDigest {
 public:
  static uint64_t Of(World& world);
  // Sixteen lower-case hex digits.
  static std::string Hex(uint64_t digest);
};

}  // namespace eng

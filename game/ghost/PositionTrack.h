#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Where a runner was through one run: key points (the run's playing frame, her x across the lanes,
// her height and her distance along the track) between which she moved in a straight line to within
// a few centimetres. Kept as text (varint deltas in base64url) beside a saved best or carried by the
// page, and read back to draw a ghost by interpolation, with no second simulation of the run.
class PositionTrack {
 public:
  static constexpr int kFormatVersion = 1;            // the packed data's first byte
  static constexpr double kStepUnits = 1.0 / 16;      // units of one position step
  static constexpr size_t kMaxKeys = 8192;            // keys kept; a run past them keeps its first ones
  static constexpr size_t kMaxTextBytes = 96u << 10;  // longer text is refused, 96 KiB

  struct Key {
    int32_t frame = 0;            // playing frames since the run's first
    int32_t x = 0, y = 0, z = 0;  // position in steps
  };

  uint64_t trackSeed = 0;  // the seed of the track the run was on: a ghost races only on the same track

  // Room for kMaxKeys at once, so recording never allocates during a run.
  void Reserve() { keys_.reserve(kMaxKeys); }
  // Adds a key; false (and nothing added) when full or `frame` is not after the last key's.
  bool Add(int32_t frame, const eng::Vec3& position);
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= kMaxKeys; }
  // The last key's frame; 0 when empty.
  int32_t endFrame() const { return keys_.empty() ? 0 : keys_.back().frame; }

  // The position at `frame` (a fraction allowed), on the straight line between the keys around
  // it; the first key before it and the last after it. Zero when empty.
  eng::Vec3 At(double frame) const;

  static int32_t Steps(double units);
  static double Units(int32_t steps) { return steps * kStepUnits; }
  static eng::Vec3 Units(const Key& key) { return {Units(key.x), Units(key.y), Units(key.z)}; }

  std::string Encode() const;
  // Null with the reason in `error` for text that is not a whole track of this format.
  static std::optional<PositionTrack> Decode(std::string_view text, std::string& error);

 private:
  std::vector<Key> keys_;
};

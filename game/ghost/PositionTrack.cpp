/*
 * Holds a run as keys in whole steps of 1/16 unit and turns them into text and back. Encode writes
 * each key as its difference from the one before, and the distance as its difference from a
 * forecast at the last speed. ReadKeys makes the same forecast to undo this, so the two must
 * change together. Add and ReadKeys both keep frames rising from key to key, which At relies on.
 */
#include "game/ghost/PositionTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Base64Url.h"
#include "engine/core/ByteReader.h"

namespace {

constexpr int64_t kMaxSteps = int64_t{1} << 30;  // about 67,000 km either way: far past any run

// The distance change a key is expected to have: the last one's speed over this key's frames.
// Distance grows almost steadily, so only the small difference is written.
int64_t ExpectedDz(int64_t lastDz, int64_t lastGap, int64_t gap) { return lastGap > 0 ? lastDz * gap / lastGap : 0; }

// Reads the track seed and the packed keys of `bytes`: the reason it cannot, or null.
const char* ReadKeys(std::string_view bytes, uint64_t& trackSeed, std::vector<PositionTrack::Key>& keys) {
  eng::ByteReader r(bytes);
  if (r.Byte() != PositionTrack::kFormatVersion || !r.ok()) return "a position track of another format";
  trackSeed = r.Varint();
  const size_t count = r.Count();  // each key takes four bytes at least
  if (!r.ok() || count > PositionTrack::kMaxKeys) return "a position track with too many keys";
  // The count is bounded by now, so damaged text cannot ask for a huge block here.
  keys.reserve(count);
  int64_t frame = 0, x = 0, y = 0, z = 0, lastDz = 0, lastGap = 0;
  const auto inRange = [](int64_t v) { return v >= -kMaxSteps && v <= kMaxSteps; };
  for (size_t i = 0; i < count; ++i) {
    const uint64_t gap = r.Varint();
    const int64_t dx = r.Signed(), dy = r.Signed(), dzRest = r.Signed();
    // Only the first key may have a gap of 0, since a run starts at frame 0; a later one would
    // give At a zero divisor.
    if (!r.ok() || (i > 0 && gap == 0) || gap > static_cast<uint64_t>(INT32_MAX) || !inRange(dx) || !inRange(dy) ||
        !inRange(dzRest))
      return "a position track cut short or changed";
    const int64_t g = static_cast<int64_t>(gap);
    // If the last key moved 160 steps in 20 frames, 30 frames are expected to bring 240, so a
    // stored 5 means 245.
    const int64_t dz = dzRest + ExpectedDz(lastDz, lastGap, g);
    frame += g, x += dx, y += dy, z += dz;
    // Holding dz within 2^30 and gaps below 2^31 also keeps the next product in ExpectedDz inside
    // 64 bits.
    if (frame > INT32_MAX || !inRange(x) || !inRange(y) || !inRange(z) || !inRange(dz))
      return "a position track cut short or changed";
    keys.push_back(
        {static_cast<int32_t>(frame), static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z)});
    lastDz = dz, lastGap = g;
  }
  return r.left() == 0 ? nullptr : "a position track with bytes after its end";
}

}  // namespace

bool PositionTrack::Add(int32_t frame, const eng::Vec3& position) {
  if (full() || (!keys_.empty() && frame <= keys_.back().frame) || frame < 0) return false;
  keys_.push_back({frame, Steps(position.x), Steps(position.y), Steps(position.z)});
  return true;
}

// Rounds to the nearest step: 1.03 units is 16.48 steps and gives 16. The clamp keeps the cast
// within int32_t.
int32_t PositionTrack::Steps(double units) {
  const double steps = units / kStepUnits;
  if (!(steps == steps)) return 0;  // NaN
  return static_cast<int32_t>(
      std::floor(std::clamp(steps, -static_cast<double>(kMaxSteps), static_cast<double>(kMaxSteps)) + 0.5));
}

eng::Vec3 PositionTrack::At(double frame) const {
  if (keys_.empty()) return {};
  if (frame <= keys_.front().frame) return Units(keys_.front());
  if (frame >= keys_.back().frame) return Units(keys_.back());
  // The first key after `frame`; the one before it is at or before.
  const auto after =
      std::upper_bound(keys_.begin(), keys_.end(), frame, [](double f, const Key& k) { return f < k.frame; });
  // The returns above leave a frame strictly inside the track, so there is a key on both sides.
  // Between keys at 0 and 40, frame 10 gives t = 0.25.
  const Key& b = *after;
  const Key& a = *(after - 1);
  const double t = (frame - a.frame) / static_cast<double>(b.frame - a.frame);
  const eng::Vec3 pa = Units(a), pb = Units(b);
  return pa + (pb - pa) * t;
}

std::string PositionTrack::Encode() const {
  eng::ByteWriter w;
  w.Byte(kFormatVersion);
  w.Varint(trackSeed);
  w.Varint(keys_.size());
  // Starts as all zeros, so the first key is written as its full frame and position.
  Key last;
  int64_t lastDz = 0, lastGap = 0;
  for (const Key& k : keys_) {
    const int64_t gap = int64_t{k.frame} - last.frame;
    const int64_t dz = int64_t{k.z} - last.z;
    w.Varint(static_cast<uint64_t>(gap));
    w.Signed(int64_t{k.x} - last.x);
    w.Signed(int64_t{k.y} - last.y);
    w.Signed(dz - ExpectedDz(lastDz, lastGap, gap));
    last = k;
    lastDz = dz, lastGap = gap;
  }
  return eng::Base64Url(w.out);
}

std::optional<PositionTrack> PositionTrack::Decode(std::string_view text, std::string& error) {
  PositionTrack track;
  std::string bytes;
  const char* why = nullptr;
  if (text.size() > kMaxTextBytes)
    why = "a position track too long to be a run's";
  else if (!eng::FromBase64Url(text, bytes))
    why = "a position track that is not base64url";
  else
    why = ReadKeys(bytes, track.trackSeed, track.keys_);
  if (!why) return track;
  error = why;
  return std::nullopt;
}

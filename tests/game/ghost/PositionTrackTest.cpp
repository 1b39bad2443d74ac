#include "game/ghost/PositionTrack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Base64Url.h"
#include "engine/core/ByteWriter.h"

namespace {

// A run's worth of keys: steady running with lane changes left and right, jumps, a flight high up,
// a stretch at the longest gap and a start away from zero.
PositionTrack SomeRun() {
  PositionTrack t;
  int frame = 0;
  double z = 3;
  const double xs[] = {0, -7, -7, 0, 7, 7, 0};
  for (int i = 0; i < 400; ++i) {
    const int gap = i % 5 == 0 ? 120 : 1 + i % 13;
    frame += gap;
    z += gap * (0.5 + i * 0.001);
    const double y = i % 7 == 3 ? 2.75 : (i % 50 == 20 ? 30 : 0);
    EXPECT_TRUE(t.Add(frame, {xs[i % 7], y, z})) << i;
  }
  return t;
}

TEST(PositionTrackTest, ATrackComesBackKeyForKeyFromItsText) {
  PositionTrack run = SomeRun();
  run.trackSeed = 0xFEDCBA9876543210ull;
  const std::string text = run.Encode();
  std::string error;
  const std::optional<PositionTrack> back = PositionTrack::Decode(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->trackSeed, run.trackSeed);
  ASSERT_EQ(back->keys().size(), run.keys().size());
  for (size_t i = 0; i < run.keys().size(); ++i) {
    const PositionTrack::Key &a = run.keys()[i], &b = back->keys()[i];
    EXPECT_TRUE(a.frame == b.frame && a.x == b.x && a.y == b.y && a.z == b.z) << "key " << i;
  }
  // Small: steady running costs about the bytes of its turns, not of its length.
  EXPECT_LT(text.size(), run.keys().size() * 8) << text.size() << " characters";
  EXPECT_EQ(PositionTrack().Encode(), PositionTrack::Decode(PositionTrack().Encode(), error)->Encode()) << "empty";
}

TEST(PositionTrackTest, BetweenKeysTheGhostIsOnTheStraightLineAndStaysAtTheEnds) {
  PositionTrack t;
  EXPECT_EQ(t.At(10).z, 0) << "no track, no place";
  t.Add(10, {0, 0, 5});
  t.Add(30, {-7, 4, 25});
  t.Add(31, {-7, 0, 26});
  struct Case {
    double frame;
    eng::Vec3 at;
  };
  const Case cases[] = {{0, {0, 0, 5}},    {10, {0, 0, 5}},       {20, {-3.5, 2, 15}}, {25, {-5.25, 3, 20}},
                        {30, {-7, 4, 25}}, {30.5, {-7, 2, 25.5}}, {31, {-7, 0, 26}},   {1e9, {-7, 0, 26}}};
  for (const Case& c : cases) {
    const eng::Vec3 p = t.At(c.frame);
    EXPECT_NEAR(p.x, c.at.x, 1e-9) << c.frame;
    EXPECT_NEAR(p.y, c.at.y, 1e-9) << c.frame;
    EXPECT_NEAR(p.z, c.at.z, 1e-9) << c.frame;
  }
  EXPECT_FALSE(t.Add(31, {0, 0, 27})) << "frames only go forward";
  EXPECT_EQ(t.endFrame(), 31);
}

TEST(PositionTrackTest, ATrackStopsGrowingAtItsCap) {
  PositionTrack t;
  t.Reserve();
  for (size_t i = 0; i < PositionTrack::kMaxKeys; ++i) ASSERT_TRUE(t.Add(static_cast<int32_t>(i), {0, 0, 1.0 * i}));
  EXPECT_FALSE(t.Add(static_cast<int32_t>(PositionTrack::kMaxKeys), {0, 0, 1e6}));
  EXPECT_EQ(t.keys().size(), PositionTrack::kMaxKeys);
  const std::string full = t.Encode();
  EXPECT_LE(full.size(), PositionTrack::kMaxTextBytes) << "a full track is still one the reader takes";
  std::string error;
  EXPECT_TRUE(PositionTrack::Decode(full, error)) << error;
}

// The save or a page hands the text back: whatever it holds, it is read whole or refused.
TEST(PositionTrackTest, TextThatIsNotAWholeTrackIsRefusedWithAReason) {
  const std::string good = SomeRun().Encode();
  // Packed by hand: a format, a track seed, a count of keys, each key's frame gap and changes of
  // place, then bytes left over.
  struct Packed {
    const char* what;
    uint8_t format;
    uint64_t count;
    std::vector<int64_t> keys;  // four numbers a key
    size_t leftOver;
  };
  const Packed packedCases[] = {
      {"another format", 2, 0, {}, 0},
      {"more keys than it holds", 1, 1u << 20, {}, 0},
      {"more keys than a track keeps", 1, PositionTrack::kMaxKeys + 1, {}, 4 * PositionTrack::kMaxKeys + 5},
      {"no time between keys", 1, 2, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"a place past any run", 1, 1, {0, int64_t{1} << 40, 0, 0}, 0},
      {"a frame past any run", 1, 1, {int64_t{1} << 33, 0, 0, 0}, 0},
      {"bytes after the end", 1, 0, {}, 1},
  };
  std::vector<std::string> cases = {"", "not base64!", good + "A" /* bits left over */,
                                    std::string(PositionTrack::kMaxTextBytes + 1, 'A')};
  for (const Packed& p : packedCases) {
    eng::ByteWriter w;
    w.Byte(p.format);
    w.Varint(7);
    w.Varint(p.count);
    for (size_t i = 0; i < p.keys.size(); ++i)
      i % 4 == 0 ? w.Varint(static_cast<uint64_t>(p.keys[i])) : w.Signed(p.keys[i]);
    w.out.append(p.leftOver, '\x01');
    cases.push_back(eng::Base64Url(w.out));
  }
  for (const std::string& text : cases) {
    std::string error;
    EXPECT_FALSE(PositionTrack::Decode(text, error)) << text.substr(0, 40);
    EXPECT_FALSE(error.empty()) << text.substr(0, 40);
  }
  // Cut anywhere, the text is refused rather than read as a shorter run.
  for (size_t n = 0; n < good.size(); n += 7) {
    std::string error;
    EXPECT_FALSE(PositionTrack::Decode(good.substr(0, n), error)) << "cut at " << n;
  }
}

}  // namespace

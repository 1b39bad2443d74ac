// Laying the ring of segments and recycling passed segments to the front.
#include "game/track/DestroyPointOnPlatform.h"
#include "game/track/TrackFixture.h"

using namespace eng;

namespace {

class PlatformTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    // Segments of different lengths, so each placement shows whose end it used.
    for (int i = 0; i < 4; ++i) {
      double length = 100 + 10 * i;
      platforms->platform.push_back(world.templates().Register("seg" + std::to_string(i), [length](World& w) {
        auto& root = w.Create("Segment");
        w.Create("Spwan Point", root.id()).SetLocalPosition({0, 0, length});
        w.Create("Marker", root.id()).SetLocalPosition({0, 0, length});
        root.FindChild("Marker")->Add<DestroyPointOnPlatform>();
        return root.id();
      }));
    }
    blocks->testBlocks = {world.templates().Register("empty block", [](World& w) { return w.Create("b").id(); })};
    platforms->startPos = {0, 0, -20};
    CameraAt(-30);
  }
  double SegmentZ(int i) const { return platforms->segments()[static_cast<size_t>(i)]->position().z; }
};

TEST_F(PlatformTest, StartLaysEachSegmentAtThePreviousEndThreeTenthsApart) {
  platforms->gameStartFunction();
  EXPECT_EQ(platforms->segments().size(), 1u);  // the first at once
  EXPECT_EQ(blocks->blocksGenerated(), 1);
  std::vector<int> layFrames;
  size_t seen = 1;
  for (int f = 1; f <= 60; ++f) {
    Steps(1);
    if (platforms->segments().size() > seen) {
      seen = platforms->segments().size();
      layFrames.push_back(f);
    }
  }
  ASSERT_EQ(platforms->segments().size(), 4u);
  EXPECT_EQ(layFrames, (std::vector<int>{18, 36, 54}));
  EXPECT_DOUBLE_EQ(SegmentZ(0), -20);
  EXPECT_DOUBLE_EQ(SegmentZ(1), 80);
  EXPECT_DOUBLE_EQ(SegmentZ(2), 190);
  EXPECT_DOUBLE_EQ(SegmentZ(3), 310);
  EXPECT_DOUBLE_EQ(platforms->spawnPoint.z, 440);
  EXPECT_EQ(blocks->blocksGenerated(), 4);
  EXPECT_FALSE(power->isPowerOnScreen);  // the initial lay-down places no power
  EXPECT_EQ(platforms->Count, 4);
}

TEST_F(PlatformTest, RecyclesStrictlyBehindTheCameraInOrderAtTheMovingFront) {
  platforms->gameStartFunction();
  Steps(60);
  // The first marker is at z 80: level with the camera it stays.
  CameraAt(80);
  Steps(120);
  EXPECT_EQ(platforms->recycleCount(), 0);
  CameraAt(80.001);
  Steps(61);
  EXPECT_EQ(platforms->recycleCount(), 1);
  EXPECT_DOUBLE_EQ(SegmentZ(0), 440);  // at the front
  EXPECT_DOUBLE_EQ(platforms->spawnPoint.z, 540);
  EXPECT_TRUE(power->isPowerOnScreen);
  EXPECT_EQ(blocks->blocksGenerated(), 5);
  // The next goes to the far end of the one moved before it, not of the initial chain.
  CameraAt(191);
  Steps(61);
  EXPECT_EQ(platforms->recycleCount(), 2);
  EXPECT_DOUBLE_EQ(SegmentZ(1), 540);
  EXPECT_DOUBLE_EQ(platforms->spawnPoint.z, 650);
}

TEST_F(PlatformTest, ASecondStartInOneSceneStopsInsteadOfReadingPastTheTemplates) {
  platforms->gameStartFunction();
  Steps(60);
  LogCapture log;
  platforms->gameStartFunction();
  Steps(60);
  EXPECT_EQ(platforms->segments().size(), 4u);
  EXPECT_TRUE(log.Contains("no segment template left"));
}

}  // namespace

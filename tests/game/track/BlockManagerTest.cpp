// Obstacle blocks: which template is used, mirroring, train colours, row positions, coin rows and
// the removal of a block once it has placed everything.
#include <cmath>
#include <set>

#include "game/track/BlockScript.h"
#include "game/track/GenerateCoinsInBlock.h"
#include "game/track/TrackLayout.h"
#include "game/track/TrackFixture.h"

using namespace eng;

namespace {

// Checks how blocks of obstacles are picked, laid and recycled. A test registers small templates
// written as three lane strings, one character per row, and gives their ids to the block manager.
// GenerateBlock hands out a block, and the next world step lets its BlockScript fill the lanes
// from the pools, whose active objects are then read back. Random choices are repeated and judged
// by loose counts.
class BlockTest : public TrackFixture {
 protected:
  TemplateId Block(const std::string& name, const char* l, const char* c, const char* r, bool coins = false) {
    // The lambda copies the lane pointers, not their text, and runs whenever a new block is made,
    // so callers pass string literals, which outlive it.
    return world.templates().Register(name, [=](World& w) {
      auto& o = w.Create(name);
      auto& s = o.Add<BlockScript>();
      s.leftLaneItem = track::ParseLane(l);
      s.centerLaneItem = track::ParseLane(c);
      s.rightLaneItem = track::ParseLane(r);
      if (coins) o.Add<GenerateCoinsInBlock>();
      return o.id();
    });
  }
  // Builds one block at `at` and lets it begin.
  void Generate(Vec3 at = {}) {
    blocks->GenerateBlock(at);
    Steps(1);
  }
};

TEST_F(BlockTest, FirstBlockThenRandomTemplates) {
  blocks->firstBlock = Block("first", ".", ".", ".");
  blocks->blockTemplates = {Block("a", ".", ".", "."), Block("b", ".", ".", ".")};
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    blocks->GenerateBlock({});
    names.push_back(blocks->tempBlock->name());
    Steps(1);
  }
  EXPECT_EQ(names[0], "first");
  std::set<std::string> rest(names.begin() + 1, names.end());
  EXPECT_EQ(rest, (std::set<std::string>{"a", "b"}));
}

TEST_F(BlockTest, TestBlocksRepeatInOrderAndReplaceTheOthers) {
  blocks->firstBlock = Block("first", ".", ".", ".");
  blocks->blockTemplates = {Block("a", ".", ".", ".")};
  blocks->testBlocks = {Block("t0", ".", ".", "."), Block("t1", ".", ".", "."), Block("t2", ".", ".", ".")};
  std::string order;
  for (int i = 0; i < 7; ++i) {
    blocks->GenerateBlock({});
    order += blocks->tempBlock->name().substr(1) + " ";
  }
  EXPECT_EQ(order, "0 1 2 0 1 2 0 ");
  EXPECT_TRUE(blocks->isFirstBlock);
}

TEST_F(BlockTest, RowsAre25ApartStarting150AheadOfTheRoot) {
  blocks->testBlocks = {Block("rows", "...", "B.B", "...")};
  Generate({3, 2, 1000});
  // A barricade may come from the small or the large pool, so both are gathered. B.B fills rows 0
  // and 2, at 1000 + 150 and 1000 + 150 + 50. The centre lane keeps x the same whether or not the
  // block is mirrored.
  std::vector<Vec3> bars = Active(pools->smallBarricadePool);
  for (Vec3 p : Active(pools->largeBarricadePool)) bars.push_back(p);
  ASSERT_EQ(bars.size(), 2u);
  std::set<double> zs;
  for (Vec3 p : bars) {
    EXPECT_DOUBLE_EQ(p.x, 3.0);  // the block root's x plus the centre lane's 0
    EXPECT_DOUBLE_EQ(p.y, 2.0);
    zs.insert(p.z);
  }
  EXPECT_EQ(zs, (std::set<double>{1150, 1200}));
}

TEST_F(BlockTest, MirroringSwapsTheSideLanesOnly) {
  blocks->testBlocks = {Block("m", "T", ".", "B")};
  int mirrored = 0, straight = 0;
  for (int i = 0; i < 40; ++i) {
    Generate({0, 0, 1000.0 * i});
    std::vector<Vec3> trains = Active(pools->redTrainPool);
    for (Vec3 p : Active(pools->greenTrainPool)) trains.push_back(p);
    std::vector<Vec3> bars = Active(pools->smallBarricadePool);
    for (Vec3 p : Active(pools->largeBarricadePool)) bars.push_back(p);
    ASSERT_EQ(trains.size(), 1u);
    ASSERT_EQ(bars.size(), 1u);
    // The template has the train on the left at -7 and the barricade on the right at 7. Another
    // placement adds to neither count and leaves the sum below 40.
    if (trains[0].x == 7 && bars[0].x == -7) ++mirrored;
    else if (trains[0].x == -7 && bars[0].x == 7) ++straight;
    // Everything laid is switched off so that the next pass again finds exactly one train and one
    // barricade.
    for (const auto* pool : {&pools->redTrainPool, &pools->greenTrainPool, &pools->smallBarricadePool,
                             &pools->largeBarricadePool})
      for (ObjectId id : (*pool)->objectArrayList) world.Get(id)->SetActive(false);
  }
  EXPECT_EQ(mirrored + straight, 40);
  EXPECT_GT(mirrored, 8);
  EXPECT_GT(straight, 8);
}

TEST_F(BlockTest, TrainRunsKeepOneColourAndRedrawAfterAnyOtherCell) {
  // Lane 1 is never mirrored; row 3 follows a gap, so its colour is drawn again.
  struct Case {
    const char* lane;
    int sameRow;      // must match row 0
    int redrawnRow;   // drawn afresh
  };
  // In TT.T rows 0 and 1 form one run and row 3 starts another. In TST the S breaks the run, so
  // only row 2 is compared, and -1 skips the same-colour check.
  for (Case c : {Case{"TT.T", 1, 3}, Case{"TST", -1, 2}}) {
    int sameAsRow0 = 0;
    for (int i = 0; i < 40; ++i) {
      blocks->testBlocks = {Block("c", "", c.lane, "")};
      Generate({0, 0, 1000.0 * i});
      auto colourAt = [&](int row) {
        // Pass 2, row 3 gives 2000 + 150 + 75 = 2225. Such whole numbers are exact in a double, so
        // == is enough below.
        double z = 1000.0 * i + 150 + 25 * row;
        for (Vec3 p : Active(pools->redTrainPool))
          if (p.z == z) return 'R';
        for (Vec3 p : Active(pools->greenTrainPool))
          if (p.z == z) return 'G';
        return '?';
      };
      ASSERT_NE(colourAt(0), '?');
      if (c.sameRow >= 0) {
        EXPECT_EQ(colourAt(c.sameRow), colourAt(0)) << c.lane;
      }
      if (colourAt(c.redrawnRow) == colourAt(0)) ++sameAsRow0;
    }
    // Independent draws agree about half the time, never always.
    EXPECT_GT(sameAsRow0, 8) << c.lane;
    EXPECT_LT(sameAsRow0, 32) << c.lane;
  }
}

TEST_F(BlockTest, AFinishedBlockSwitchesOffAndIsHandedOutAgainAsItsTemplate) {
  blocks->testBlocks = {Block("coins", "T..", "B.B", "...", true), Block("plain", "T", "", "S")};
  const std::vector<ItemType> plainLeft = track::ParseLane("T"), plainRight = track::ParseLane("S");
  std::set<ObjectId> made;
  for (int i = 0; i < 50; ++i) {
    blocks->GenerateBlock({0, 0, 1000.0 * i});
    ASSERT_TRUE(blocks->tempBlock);
    made.insert(blocks->tempBlock.id());
    auto* script = blocks->tempBlock->Get<BlockScript>();
    // This comes before the step because the block may mirror its lanes once it begins.
    if (blocks->tempBlock->name() == "plain") {
      // Whatever mirroring did last time, it starts over from the template's lanes.
      EXPECT_FALSE(script->mirrored());
      EXPECT_EQ(script->leftLaneItem, plainLeft);
      EXPECT_EQ(script->rightLaneItem, plainRight);
    }
    Steps(1);
    EXPECT_TRUE(script->obstaclesPlaced());
    EXPECT_FALSE(blocks->tempBlock->activeSelf()) << "done and switched off";
  }
  EXPECT_EQ(made.size(), 2u) << "one block per template, used again and again";
  SceneObject* container = blocks->blockContainer.get();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->children().size(), 2u);
  EXPECT_EQ(blocks->blocksGenerated(), 50);

  // A block still at work is not handed out; the next one of its template is new.
  blocks->testBlocks = {blocks->testBlocks[1]};
  // With no step between the two calls, the first block has not placed its obstacles and is not
  // yet free.
  blocks->GenerateBlock({});
  const ObjectId busy = blocks->tempBlock.id();
  blocks->GenerateBlock({});
  EXPECT_NE(blocks->tempBlock.id(), busy);
  // Both blocks finish here and become free, so the next call would reuse one if registering again
  // did not rule out old copies.
  Steps(1);

  // A template registered again makes new blocks from then on.
  blocks->testBlocks = {Block("plain", "B", "", "")};
  blocks->GenerateBlock({});
  EXPECT_EQ(blocks->tempBlock->Get<BlockScript>()->leftLaneItem, track::ParseLane("B"));
}

TEST_F(BlockTest, CoinRowsSkipTrainsAndStartThreeBeyondTheCell) {
  gm->gapBetweenCoins = 4;
  blocks->testBlocks = {Block("c", "TTT", "SSS", "BBB", true)};
  std::set<double> zs;
  int rows = 0;
  for (int i = 0; i < 30; ++i) {
    for (ObjectId id : pools->coinPool->objectArrayList) world.Get(id)->SetActive(false);
    // If coins took x or y from the root, x would be -2 or 12 and y would be 3.
    Generate({5, 3, 1000});
    std::vector<Vec3> coins = Active(pools->coinPool);
    ASSERT_EQ(coins.size() % 3, 0u);
    rows += static_cast<int>(coins.size() / 3);
    for (Vec3 p : coins) {
      // Only the barricade lane, wherever mirroring put it; x and y are absolute.
      EXPECT_TRUE(p.x == -7 || p.x == 7);
      EXPECT_EQ(p.y, 0);
      zs.insert(p.z);
    }
  }
  // Row 2 is the cell at 1200 and row 0 the one at 1150. The first coin lies 3 past the cell and
  // the others follow at the gap of 4.
  EXPECT_TRUE(zs.count(1203) && zs.count(1207) && zs.count(1211));
  EXPECT_TRUE(zs.count(1153) && zs.count(1157) && zs.count(1161));
  // 90 eligible cells, each with an even chance.
  EXPECT_GT(rows, 30);
  EXPECT_LT(rows, 60);
}

TEST_F(BlockTest, CoinRowsFollowTheMirroredLanes) {
  blocks->testBlocks = {Block("c", "TTTTT", ".....", ".....", true)};
  for (int i = 0; i < 20; ++i) {
    Generate({0, 0, 1000.0 * i});
    std::vector<Vec3> trains = Active(pools->redTrainPool);
    for (Vec3 p : Active(pools->greenTrainPool)) trains.push_back(p);
    double trainX = 0;
    // Pools may still hold trains of earlier passes. The last pass's rows end at 1000 * i - 750
    // and this one's begin at 1000 * i + 150, so the root's z separates them.
    for (Vec3 t : trains)
      if (t.z > 1000.0 * i) trainX = t.x;
    ASSERT_NE(trainX, 0);
    for (Vec3 c : Active(pools->coinPool))
      if (c.z > 1000.0 * i) {
        // Coins placed by the template's unmirrored lanes could land among the trains whenever the
        // block is mirrored.
        EXPECT_NE(c.x, trainX);
      }
  }
}

}  // namespace

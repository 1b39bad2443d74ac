// Within one start the random stream draws on: playing again lays a track of its own rather
// than the one the last run met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/HudController.h"
#include "game/track/BlockManager.h"
#include "support/GameWorld.h"

namespace {

// The names of the blocks laid over the next `seconds`, in order.
std::vector<std::string> BlocksLaid(testsupport::GameWorld& game, double seconds) {
  std::vector<std::string> names;
  int laid = BlockManager::instance() ? BlockManager::instance()->blocksGenerated() : 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    game.world().Step(1.0 / 60);
    BlockManager* blocks = BlockManager::instance();
    if (!blocks || blocks->blocksGenerated() == laid) continue;
    laid = blocks->blocksGenerated();
    if (eng::SceneObject* b = blocks->tempBlock.get()) names.emplace_back(b->name());
  }
  return names;
}

}  // namespace

TEST(FreshTrackTest, PlayingAgainLaysANewTrack) {
  testsupport::GameWorld game;
  ASSERT_TRUE(game.Press("PlayButtonClicked"));
  game.Seconds(0.5);
  ASSERT_TRUE(game.Press("NoButton"));
  game.Seconds(1);
  game.Press("AdCloseButton");  // the interstitial, if one came
  const std::vector<std::string> first = BlocksLaid(game, 8);
  ASSERT_GE(first.size(), 4u);

  ASSERT_TRUE(HudController::Instance()) << "the run started";
  ASSERT_TRUE(game.Press("PauseCallBack"));
  ASSERT_TRUE(game.Press("ReStart"));
  ASSERT_TRUE(game.Press("onNoButtonClicked"));
  game.Seconds(1);
  game.Press("AdCloseButton");
  const std::vector<std::string> second = BlocksLaid(game, 8);
  ASSERT_GE(second.size(), 4u);
  EXPECT_EQ(first.front(), second.front()) << "every run opens on the same first block";
  EXPECT_NE(first, second) << ::testing::PrintToString(first);
}

// Within one start the random stream draws on: playing again lays a track of its own rather
// than the one the last run met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/track/BlockManager.h"
#include "support/GameWorld.h"

namespace {

// The names of the blocks laid over the next `seconds`, in order; an interstitial that comes is
// closed after a second, as a player would.
std::vector<std::string> BlocksLaid(testsupport::GameWorld& game, double seconds) {
  std::vector<std::string> names;
  eng::Ref<BlockManager> manager = BlockManager::instance();
  int laid = manager ? manager->blocksGenerated() : 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    game.world().Step(1.0 / 60);
    if (frame == 60) game.Press("AdCloseButton");
    BlockManager* blocks = BlockManager::instance();
    if (!blocks) continue;
    if (blocks != manager.get()) {  // the scene was loaded again: a new manager counts from 0
      manager = blocks;
      laid = 0;
    }
    if (blocks->blocksGenerated() == laid) continue;
    laid = blocks->blocksGenerated();
    if (eng::SceneObject* b = blocks->tempBlock.get()) names.emplace_back(b->name());
  }
  return names;
}

}  // namespace

TEST(FreshTrackTest, PlayingAgainLaysANewTrack) {
  testsupport::GameWorld game;
  ASSERT_TRUE(game.Press(MainMenuScreen::kPlayButtonClicked));
  game.Seconds(0.5);
  ASSERT_TRUE(game.Press("NoButton"));
  const std::vector<std::string> first = BlocksLaid(game, 3);  // paused before the first train ends the run
  ASSERT_GE(first.size(), 4u);

  ASSERT_TRUE(HudController::Instance()) << "the run started";
  ASSERT_TRUE(game.Press(HudController::kPauseCallBack));
  ASSERT_TRUE(game.Press(menu_ops::kReStart));
  ASSERT_TRUE(game.Press(HudController::kOnNoButtonClicked));
  const std::vector<std::string> second = BlocksLaid(game, 8);
  ASSERT_GE(second.size(), 4u);
  EXPECT_EQ(first.front(), second.front()) << "every run opens on the same first block";
  EXPECT_NE(first, second) << ::testing::PrintToString(first);
}

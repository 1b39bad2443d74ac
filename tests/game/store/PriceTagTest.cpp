// Controls with a price in the real play scene: one the balance cannot pay is dimmed with its
// price marked before it is tapped, the tap still says why, and it comes back as built once the
// balance is enough.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/save/GameStats.h"
#include "game/store/CharacterSelection.h"
#include "game/store/PriceTag.h"
#include "game/store/StoreManagers.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

using Game = testsupport::GameWorld;

GameStats& Stats() { return *GameManager::Instance()->gameStats.get(); }

// The screen that shows the control, opened with `coins` to spend.
void OpenStore(Game& g) {
  ASSERT_TRUE(g.Press(MainMenuScreen::kStoreCallBack));
  g.Seconds(1);
  g.Press("AdCloseButton");
  g.Seconds(0.2);
}
void OpenRunnersOnLookOne(Game& g) {
  ASSERT_TRUE(g.Press(MainMenuScreen::kCharacterSelectCallBack));
  g.Seconds(1);
  g.Press("AdCloseButton");
  g.Seconds(0.2);
  ASSERT_TRUE(g.Press(CharacterSelection::kNext));
  g.Seconds(0.2);
}
void OpenReviveOffer(Game& g) {
  ASSERT_TRUE(g.StartRun());
  Stats().SetHighScore(100000);
  GamePlayManager::Instance()->GameIsOver();
  g.Seconds(1.2);
}

struct Case {
  const char* name;
  std::function<void(Game&)> open;
  const char* control;  // object name of the priced control
  const char* price;    // object name of its price label
  int cost;             // coins it asks for
  const char* notice;   // what its tap shows when the coins are short
};
const Case kCases[] = {
    {"store step", OpenStore, StoreManagers::kBuyMagnet, "Label", 250, "notEnoughCoin"},
    {"runner look", OpenRunnersOnLookOne, "Play1", "Label", 1000, "notEnoughCoin"},
    {"coin revive", OpenReviveOffer, "SaveButton", "saveCoinText", 200, "notEnoughCoin"},
};

SceneObject* Find(Game& g, const char* name) {
  SceneObject* found = nullptr;
  g.world().ForEachObject([&](const SceneObject& o) {
    if (!found && o.name() == name && o.activeInHierarchy()) found = const_cast<SceneObject*>(&o);
  });
  return found;
}

TEST(PriceTagTest, AControlThePlayerCannotPayIsDimmedWithItsPriceMarkedAndItsTapStillSaysWhy) {
  for (const Case& c : kCases) {
    for (bool enough : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (enough ? ", enough coins" : ", too few coins"));
      Game game;
      Stats().SetCoinsCount(enough ? c.cost : c.cost - 1);
      c.open(game);
      SceneObject* control = Find(game, c.control);
      ASSERT_NE(control, nullptr);
      SceneObject* priceObject = game.Below(*control, c.price);
      ASSERT_NE(priceObject, nullptr);
      Text& price = *priceObject->Get<Text>();
      EXPECT_EQ(std::string(price.text()), std::to_string(c.cost));
      PriceTag* tag = control->Get<PriceTag>();
      ASSERT_NE(tag, nullptr) << "the screen marks its price";
      EXPECT_EQ(tag->affordable(), enough);
      EXPECT_EQ(price.color == PriceTag::kShortPrice, !enough) << "the price marked";
      EXPECT_TRUE(control->Get<Button>()->interactable) << "it still takes a tap";
      if (!enough) {
        ASSERT_TRUE(game.Press(c.control));
        game.Seconds(0.1);
        SceneObject* notice = Find(game, c.notice);
        EXPECT_NE(notice, nullptr) << "the tap says why";
        EXPECT_EQ(Stats().CoinsCount(), c.cost - 1) << "nothing charged";
      }
    }
  }
}

// Buying the step that leaves too little for the next one dims the control at once; coins won
// later bring it back.
TEST(PriceTagTest, TheStoreDimsAStepAsSoonAsTheBalanceFallsShortAndBringsItBack) {
  Game game;
  Stats().SetCoinsCount(300);
  OpenStore(game);
  SceneObject* control = Find(game, StoreManagers::kBuyMagnet);
  ASSERT_NE(control, nullptr);
  const Color built = control->Get<Image>()->color;
  EXPECT_TRUE(control->Get<PriceTag>()->affordable());
  ASSERT_TRUE(game.Press(StoreManagers::kBuyMagnet));  // 250 of 300: 50 left, the next step costs 500
  game.Seconds(0.6);
  EXPECT_EQ(Stats().CoinsCount(), 50);
  EXPECT_FALSE(control->Get<PriceTag>()->affordable());
  EXPECT_FALSE(control->Get<Image>()->color == built) << "dimmed";
  Stats().SetCoinsCount(500);
  ASSERT_TRUE(game.Press(StoreManagers::kStoreShowCallBack));  // the coins panel refreshes the store
  game.Seconds(0.2);
  EXPECT_TRUE(control->Get<PriceTag>()->affordable());
  EXPECT_TRUE(control->Get<Image>()->color == built) << "as built again";
}

}  // namespace

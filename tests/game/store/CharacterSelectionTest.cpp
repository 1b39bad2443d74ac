// Character selection in the real play scene: browsing, buying, picking and what the run wears.
#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Image.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/store/CharacterSelection.h"
#include "tests/game/store/MenuScene.h"

namespace {

// Dereferenced without a check, so a MenuScene must have loaded its scene first. It looks the
// screen up on each call because each MenuScene builds a world of its own.
CharacterSelection& Chars() { return *CharacterSelection::instance(); }

// The texture the runner's material wears now.
std::string RunnerTexture(eng::World& w) {
  auto material = eng::MaterialLibrary::Find(w)->Find(GameManager::Instance()->CurrentPlayerActive.str());
  return material ? std::string(material->texture().str()) : "<none>";
}

// Counts presses rather than aiming at a look, so it lands on `look` only from look 0. A failed
// ASSERT_TRUE leaves just this helper; the calling test runs on.
void Browse(MenuScene& s, int look) {
  for (int i = 0; i < look; ++i) ASSERT_TRUE(s.Press(CharacterSelection::kNext));
}

}  // namespace

TEST(CharacterSelectionTest, BrowsingStopsAtBothEndsAndShowsPickOrPrice) {
  MenuScene s(0);
  ASSERT_TRUE(s.Press(MainMenuScreen::kCharacterSelectCallBack));
  ASSERT_EQ(s.screen(), ScreenState::CharacterSelection);
  // At the first look the control still takes the press, so Press returns true; only the count
  // holds at 0.
  EXPECT_TRUE(s.Press(CharacterSelection::kPrevious));
  EXPECT_EQ(Chars().count, 0);
  EXPECT_TRUE(Chars().selectBtn.activeSelf());
  EXPECT_FALSE(Chars().coinBtn.activeSelf());
  EXPECT_FALSE(Chars().powerUpText.activeSelf());
  EXPECT_LT(Chars().previousArrow->color.a, 0.5f) << "nothing before the first look: its arrow fades";
  EXPECT_EQ(Chars().nextArrow->color.a, 1.0f);

  // One entry per look after the first, with the price label as text. Looks 1 and 2 carry no perk,
  // look 3 doubles coins and look 4 doubles score.
  struct Case {
    int look;
    const char* price;
    bool coinsPerk, scorePerk;
  } cases[] = {{1, "1000", false, false}, {2, "2500", false, false}, {3, "5000", true, false}, {4, "7500", false, true}};
  // Each round presses Next once, so the entries must stay in look order, starting at 1 and
  // without gaps.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    ASSERT_TRUE(s.Press(CharacterSelection::kNext));
    EXPECT_EQ(Chars().count, c.look);
    EXPECT_FALSE(Chars().selectBtn.activeSelf());
    EXPECT_TRUE(Chars().coinBtn.activeSelf());
    EXPECT_EQ(Chars().lookPriceText->text(), c.price);
    // The shared perk text shows when either perk does: hidden for looks 1 and 2, shown for 3 and
    // 4.
    EXPECT_EQ(Chars().powerUpText.activeSelf(), c.coinsPerk || c.scorePerk);
    EXPECT_EQ(Chars().doubleCoinsText.activeSelf(), c.coinsPerk);
    EXPECT_EQ(Chars().doubleScoreText.activeSelf(), c.scorePerk);
  }
  ASSERT_TRUE(s.Press(CharacterSelection::kNext));
  EXPECT_EQ(Chars().count, 4) << "a sixth Next stays on the last look";
  EXPECT_LT(Chars().nextArrow->color.a, 0.5f) << "nothing after the last look: its arrow fades";
  EXPECT_EQ(Chars().previousArrow->color.a, 1.0f);
  EXPECT_EQ(RunnerTexture(s.world), "runner0") << "browsing does not dress the runner";
}

TEST(CharacterSelectionTest, BuyingWithExactlyThePriceOwnsPicksAndReturnsToTheSameMenuDepth) {
  MenuScene s(2500);
  // Taken before the selection opens, so it is the depth that buying has to return to.
  const size_t depth = s.stackDepth();
  s.Press(MainMenuScreen::kCharacterSelectCallBack);
  Browse(s, 2);
  // Look 2 is not owned yet, so the press goes to the priced control. Once owned, the look is
  // picked through kPlay instead.
  ASSERT_TRUE(s.Press("Play1"));
  EXPECT_EQ(s.stats().CoinsCount(), 0);
  EXPECT_EQ(s.prefs.GetInt("Purchase2"), 1);
  EXPECT_EQ(s.stats().PlayerSelect(), 2);
  EXPECT_EQ(s.screen(), ScreenState::MainMenu);
  EXPECT_EQ(s.stackDepth(), depth) << "home returns to the menu below instead of stacking a new one";
  EXPECT_EQ(RunnerTexture(s.world), "runner2");
  // The look is saved before its coins are taken.
  EXPECT_LT(s.WriteIndex("Purchase2"), s.WriteIndex("coins", 1));

  // Owned now: picking it again charges nothing.
  s.stats().SetCoinsCount(10);
  s.Press(MainMenuScreen::kCharacterSelectCallBack);
  // Two presses are needed again: the screen opens at look 0 even though look 2 is the one picked.
  Browse(s, 2);
  EXPECT_EQ(s.TextAt(ScreenState::CharacterSelection, CharacterSelection::kPlay), "IN USE");
  // With 10 coins against a price of 2500, a second charge could not go unnoticed in the balance.
  ASSERT_TRUE(s.Press(CharacterSelection::kPlay));
  EXPECT_EQ(s.stats().CoinsCount(), 10);
  EXPECT_EQ(s.stackDepth(), depth);
}

TEST(CharacterSelectionTest, TooFewCoinsChargesSelectsAndSavesNothing) {
  MenuScene s(999);
  s.Press(MainMenuScreen::kCharacterSelectCallBack);
  Browse(s, 1);
  // Counted after browsing, so that only writes caused by the buy press can change it.
  const size_t before = s.written.size();
  ASSERT_TRUE(s.Press("Play1"));
  EXPECT_EQ(s.screen(), ScreenState::CharacterSelection);
  EXPECT_EQ(s.written.size(), before) << "nothing saved";
  EXPECT_TRUE(Chars().notEnoughCoin.activeSelf());
  // 1000 - 999 = 1, which also covers the singular "coin"; larger gaps read "coins".
  EXPECT_EQ(s.TextAt(ScreenState::CharacterSelection, "notEnoughCoin"), "Not enough coins\nYou need 1 more coin");
}

TEST(CharacterSelectionTest, PlayingFromAnUnownedLookRunsInThePickedOneAndStartsOnce) {
  MenuScene s(0);
  // Look 3 is both owned and picked in the save, while the screen will be left showing look 4.
  s.prefs.SetInt("Purchase3", 1);
  s.stats().SetPlayerSelect(3);
  s.Press(MainMenuScreen::kCharacterSelectCallBack);
  Browse(s, 4);  // a look not owned, with the other perk
  CharacterSelection& chars = Chars();
  // Called directly because Press steps a frame after each tap. Here both calls must arrive before
  // the world moves on.
  chars.GamePlayCallBack();
  chars.GamePlayCallBack();  // a double tap
  s.Seconds(0.1);
  EXPECT_EQ(s.screen(), ScreenState::HUDController);
  EXPECT_EQ(s.stackDepth(), 3u) << "menu, characters, one HUD";
  EXPECT_EQ(RunnerTexture(s.world), "runner3");
  // Look 3 doubles coins and look 4 doubles score, so these two flags tell which look the run took
  // its perk from.
  EXPECT_TRUE(s.gm().lookDoublesCoins);
  EXPECT_FALSE(s.gm().lookDoublesScore);
  EXPECT_TRUE(GamePlayManager::Instance()->player.activeSelf());
}

TEST(CharacterSelectionTest, AChosenLookSetsItsPerkOnTheMenuAndADamagedChoiceReadsAsTheFirst) {
  struct Case {
    int saved;
    const char* texture;
    bool coins, score;
  } cases[] = {{0, "runner0", false, false}, {2, "runner2", false, false}, {3, "runner3", true, false},
               {4, "runner4", false, true},  {9, "runner0", false, false}, {-1, "runner0", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    MenuScene s(0);
    s.stats().SetPlayerSelect(c.saved);
    // The choice is set after the scene has loaded, so a reload is needed for the menu to dress
    // the runner from it.
    s.world.ReloadScene();
    s.Seconds(0.1);
    // 9 and -1 lie outside looks 0 to 4; both give runner0 without a perk.
    EXPECT_EQ(RunnerTexture(s.world), c.texture);
    EXPECT_EQ(s.gm().lookDoublesCoins, c.coins);
    EXPECT_EQ(s.gm().lookDoublesScore, c.score);
    EXPECT_EQ(s.prefs.GetInt("playerSelect"), c.saved) << "the save is not rewritten";
  }
}

// A player who steers by tap zones only, through the whole game: every press a finger's tap, in
// the menus on their controls and in the run on the zones, to a game over and a second run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameSnapshot.h"
#include "game/menus/MainMenuScreen.h"
#include "game/options/OptionKeys.h"
#include "support/GameWorld.h"

namespace {

class TapZoneRunTest : public ::testing::Test {
 protected:
  eng::Input& in() { return g.world().input(); }
  void Tap(eng::Vec2 at) {
    in().FeedPointerDown(at);
    g.Seconds(3.0 / 60);
    in().FeedPointerUp(at);
    g.Seconds(3.0 / 60);
  }
  bool Find(const std::string& name, eng::Vec2& centre) {
    std::vector<eng::ButtonInfo> buttons;
    g.world().ui().CollectVisibleButtons(buttons);
    for (const eng::ButtonInfo& b : buttons)
      if (b.name == name) {
        centre = {b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
        return true;
      }
    return false;
  }
  bool TapButton(const std::string& name) {
    eng::Vec2 at;
    if (!Find(name, at)) return false;
    Tap(at);
    return true;
  }
  // Taps through the menu's Play and its offers into a run.
  bool IntoARun(const char* play) {
    if (!TapButton(play)) return false;
    for (int i = 0; i < 20 && !Playing(); ++i) {
      g.Seconds(0.5);
      if (!TapButton("NoButton")) TapButton("AdCloseButton");
    }
    g.Seconds(0.5);
    return Playing();
  }
  static bool Playing() { return GameSnapshot::RunBeingPlayed(); }

  testsupport::GameWorld g;
};

TEST_F(TapZoneRunTest, TapsOnlyPlayARunToItsEndAndASecondRun) {
  g.prefs().SetInt(option_keys::kTapZones, 1);
  ASSERT_TRUE(IntoARun(MainMenuScreen::kPlayButtonClicked));
  const int w = in().screenWidth(), h = in().screenHeight();
  const int lane = GameSnapshot::Take().lane;
  Tap({w * 0.1f, h * 0.5f});
  EXPECT_EQ(GameSnapshot::Take().lane, lane - 1) << "the left third";
  Tap({w * 0.9f, h * 0.5f});
  EXPECT_EQ(GameSnapshot::Take().lane, lane) << "the right third";

  // The pause button lies in the left third: a tap on it pauses and steers nothing.
  ASSERT_TRUE(TapButton("PauseButton"));
  g.Seconds(1);
  TapButton("AdCloseButton");
  g.Seconds(0.5);
  EXPECT_EQ(GameSnapshot::Take().lane, lane);
  ASSERT_TRUE(TapButton("ResumeButton"));
  g.Seconds(0.5);
  ASSERT_TRUE(Playing());

  // Left to run on, she crashes; the results' Play again starts the next run.
  for (int i = 0; i < 240 && GameSnapshot::Take().screen != "GameOver"; ++i) g.Seconds(0.5);
  ASSERT_EQ(GameSnapshot::Take().screen, "GameOver");
  EXPECT_GT(GameSnapshot::Take().score, 0);
  bool again = false;
  for (int i = 0; i < 40 && !again; ++i) {
    g.Seconds(0.5);
    TapButton("RateNoButton");
    if (TapButton("ReStartButton")) {
      for (int k = 0; k < 20 && !Playing(); ++k) {
        g.Seconds(0.5);
        if (!TapButton("NoButton")) TapButton("AdCloseButton");
      }
      g.Seconds(0.5);
      again = Playing() && GameSnapshot::Take().score < 100;
    }
  }
  ASSERT_TRUE(again) << GameSnapshot::Take().screen << " " << GameSnapshot::Take().runState;
  const int second = GameSnapshot::Take().lane;
  Tap({w * 0.9f, h * 0.5f});
  EXPECT_EQ(GameSnapshot::Take().lane, second + 1) << "the zones steer the second run too";
}

}  // namespace

// A claimed reward is felt: its coins (or charges) burst out of the claim control and fly to the
// menu's counter, which pulses as they land, all in the menu's few draw calls. Missions, the daily
// word and the free coins of a video pay this way.
#include "game/menus/RewardFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuScreen.h"
#include "game/scenes/GameContent.h"
#include "support/GameWorld.h"
#include "support/OffscreenFrame.h"

using namespace eng;

namespace {

// Pays rewards in the real menu and follows the flight from the control that paid to the counter
// that grows. A row of kClaims brings a fresh game up to its claim control; the test notes where
// that control is, pays, then steps single frames until the flight ends, collecting the pulse, the
// distance and the text shown on the way. The last test calls Fly directly, to see one flight cut
// off another.
constexpr int kMenuDrawCalls = 4;

Vec2 Centre(const SceneObject& o) {
  const ScreenRect r = o.Get<RectTransform>()->WorldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct ClaimCase {
  const char* name;
  std::function<void(testsupport::GameWorld&)> open;  // up to the claim control
  const char* claim;                                  // the claim control: the coins come out of it
  // An empty function tests as false, and the test then presses the claim control. The video row
  // fills it in and calls the payment directly, so no video has to play.
  std::function<void(testsupport::GameWorld&)> paid;  // the reward paid; empty: the control pressed
  bool charges;                                       // what it pays
  const char* gain;                                   // and how much, as it shows
};

const ClaimCase kClaims[] = {
    {"a mission",
     [](testsupport::GameWorld& g) {
       g.prefs().SetString("Mission1", "Unlocked");
       ASSERT_TRUE(g.Press(MainMenuScreen::kMissionPanelClick));
       g.Seconds(1);
       // The result is ignored because an ad may or may not have opened over the panel. If one
       // did, it would cover the claim control.
       g.Press("AdCloseButton");
       g.Seconds(0.2);
     },
     "MissionClick1", {}, false, "+200"},
    {"the daily word's fourth rung (charges)",
     [](testsupport::GameWorld& g) {
       Prefs& p = g.prefs();
       // Taken from the world's own clock, so the row holds on whatever day that clock shows.
       p.SetInt("LastDay", g.world().clock().Local().dayOfYear);
       p.SetInt("GetCurrentDayChellengedPrefs", 0);
       p.SetInt("StowBoxArray:Bool:L:IsAlphabetPick", 3);
       for (int i = 0; i < 3; ++i) p.SetInt("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick" + std::to_string(i), 1);
       p.SetInt("StowBoxPlus:bool:isChallengeCompletePrefs", 1);
       p.SetInt("rewardDailyChallenge", 1);
       // Rungs count from 0, so 3 is the fourth, the one that pays 8 charges and not coins.
       p.SetInt("getRewardDailyChallenge", 3);
       // The game had already started when these values were written, so the scene is loaded again
       // to read them.
       g.world().LoadSceneNow(kGamePlayScene);
       g.Seconds(0.5);
       ASSERT_TRUE(g.Press(MainMenuScreen::kDailyChallengeBtnCallBack));
       g.Seconds(1);
       g.Press("AdCloseButton");
       g.Seconds(0.2);
     },
     "rewardBtn", {}, true, "+8"},
    {"a free-coins video", [](testsupport::GameWorld&) {}, MainMenuScreen::kRewardedBtnClick,
     [](testsupport::GameWorld&) { MainMenuScreen::Instance()->RewardAfterVideo(); }, false, "+200"},
};

TEST(RewardFlightTest, AClaimsRewardFliesFromItsControlToItsCounterWhichPulsesAsItLands) {
  testsupport::OffscreenFrame frame(390, 844);
  for (const ClaimCase& c : kClaims) {
    SCOPED_TRACE(c.name);
    testsupport::GameWorld game;
    game.world().input().SetScreenSize(390, 844);
    c.open(game);
    MainMenuScreen* menu = MainMenuScreen::Instance();
    ASSERT_NE(menu, nullptr);
    // The flight aims at and scales the text's parent, not the text itself, so the parent is what
    // gets measured.
    SceneObject& pill = *(c.charges ? menu->vantrelPurchaseNo : menu->lifeTimecoins[0])->object().parentObject();
    std::vector<ButtonInfo> buttons;
    // The control's place is read before the payment, because paying may change or hide it.
    game.world().ui().CollectVisibleButtons(buttons);
    auto claim = std::find_if(buttons.begin(), buttons.end(), [&](const ButtonInfo& b) { return b.name == c.claim; });
    ASSERT_NE(claim, buttons.end());
    const Vec2 from{claim->rect.x + claim->rect.w / 2, claim->rect.y + claim->rect.h / 2};
    if (c.paid) {
      c.paid(game);
    } else {
      ASSERT_TRUE(game.Press(c.claim));
    }

    RewardFlight& flight = *RewardFlight::Instance();
    ASSERT_TRUE(flight.flying());
    EXPECT_EQ(flight.target(), pill.id()) << "to the counter that holds what was paid";
    SceneObject& first = *flight.pieces[0].get();
    ASSERT_TRUE(first.activeInHierarchy());
    EXPECT_EQ(first.Get<Image>()->picture, Name(c.charges ? "vantrel" : "coin"));
    EXPECT_LT(Distance(Centre(first), from), 40) << "out of the control that paid";

    const Vec2 to = Centre(pill);
    // 1 is the resting scale, so a counter that never pulses leaves the peak at 1 and fails the
    // check for 1.2.
    double peak = 1;
    double seconds = 0;
    int drawn = 0;
    float farthest = 0;
    std::string shownGain;
    // The 3-second cap turns a flight that never ends into a failed check instead of a hang.
    while (flight.flying() && seconds < 3) {
      game.Seconds(1.0 / 60);
      seconds += 1.0 / 60;
      peak = std::max(peak, pill.localScale().x);
      // Read while it is showing, since the gain text is switched off by the end; the last text
      // seen is kept.
      if (Text* gain = flight.gain.get(); gain && gain->object().activeInHierarchy()) shownGain = gain->text();
      // Drawn bursting out and flying in.
      if (drawn < 3 && seconds >= 0.15 + 0.3 * drawn && frame.ready()) {
        EXPECT_LE(frame.Draw(game.world()), kMenuDrawCalls);
        frame.Keep("claim-" + std::to_string(&c - kClaims) + "-" + std::to_string(drawn) + ".png");
        ++drawn;
      }
      // It bursts out (away from the counter, or past it when that is near), then comes in.
      if (seconds < 0.3) farthest = std::max(farthest, Distance(Centre(first), to));
      // The window is wide enough for the frames at about 0.583, 0.6 and 0.617 s. With a farthest
      // distance of 300, the piece must by then be within 150 of the counter.
      if (seconds > 0.58 && seconds < 0.62) {
        EXPECT_LT(Distance(Centre(first), to), farthest / 2) << "on its way in";
      }
    }
    EXPECT_FALSE(flight.flying()) << "over within a second or two";
    EXPECT_LT(seconds, 2.0);
    EXPECT_GT(peak, 1.2) << "the counter pulsed";
    EXPECT_EQ(shownGain, c.gain) << "the amount rose out of it";
    EXPECT_FALSE(flight.gain->object().activeSelf());
    EXPECT_FLOAT_EQ(pill.localScale().x, 1) << "and came back to its size";
    // The pieces are switched off, not destroyed, so they can still be asked here.
    for (const ObjRef& piece : flight.pieces) EXPECT_FALSE(piece->activeSelf());
  }
}

TEST(RewardFlightTest, ASecondFlightReplacesTheFirstAndLeavesNoCounterSwollen) {
  testsupport::GameWorld game;
  MainMenuScreen* menu = MainMenuScreen::Instance();
  ASSERT_NE(menu, nullptr);
  RewardFlight& flight = *RewardFlight::Instance();
  SceneObject& coins = *menu->lifeTimecoins[0]->object().parentObject();
  SceneObject& charges = *menu->vantrelPurchaseNo->object().parentObject();
  flight.Fly(nullptr, coins, Name("coin"), 200);  // from the screen's centre when no control is given
  game.Seconds(0.75);
  // Without a swollen counter at this moment, the check after the second Fly would pass without
  // proving anything.
  ASSERT_GT(coins.localScale().x, 1.01) << "mid-pulse";
  flight.Fly(&coins, charges, Name("vantrel"), 8);
  // No frame is stepped in between, so Fly itself must put the old counter back to size before it
  // turns to the new one.
  EXPECT_FLOAT_EQ(coins.localScale().x, 1);
  EXPECT_EQ(flight.target(), charges.id());
  game.Seconds(2);
  EXPECT_FALSE(flight.flying());
  EXPECT_FLOAT_EQ(charges.localScale().x, 1);
}

}  // namespace

// The mission panel in the play scene, as a player opens it from the main menu: what each row
// shows for its flag, and the claim that pays once.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsPanel.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"

#include "support/GameWorld.h"
#include "support/WorldDriver.h"

using namespace eng;

namespace {

// Each test gets its own world with the play scene loaded and the main menu up. A test sets the
// flags first and then opens the panel, because the rows and the starting page follow the flags
// found at opening.
class MissionsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prefs().SetInt("firstTimedoubletapPower", 1);
    testsupport::LoadAnsweredPlayScene(world);
    Seconds(0.5);
  }
  // Flags 0..9 from a string: L "locked", U "Unlocked", C "Completed".
  void Flags(const char* flags) {
    // The string must hold at least ten characters. A letter other than U or C counts as locked.
    for (int i = 0; i < 10; ++i) {
      const char f = flags[i];
      world.prefs().SetString("Mission" + std::to_string(i), f == 'U' ? "Unlocked" : f == 'C' ? "Completed" : "locked");
    }
  }
  // Opens the panel with the menu's missions control, as a player does.
  MissionsPanel* Open() {
    // A fatal assertion cannot be used in a function that returns a value, so a failed press is
    // recorded and the lookup still runs. Callers that need the panel check the pointer.
    EXPECT_TRUE(Press(MainMenuScreen::kMissionPanelClick));
    Seconds(0.2);
    return world.FindComponent<MissionsPanel>();
  }
  // Looked up anew on each call, so it still gives the current menu after a test has loaded the
  // scene again.
  MainMenuScreen& Menu() { return *MainMenuScreen::Instance(); }
  bool Pulsing() { return Menu().missionBtn.Get<Tween>()->enabled(); }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  bool Press(const std::string& name) { return testsupport::PressVisible(world, name); }
  GameStats& Stats() { return *GameManager::Instance()->gameStats.get(); }
  std::string Flag(int i) { return world.prefs().GetString("Mission" + std::to_string(i)); }

  // Declared before the world, so it is built first and destroyed last and covers the world's
  // whole life.
  LogCapture log;
  World world{WorldConfig{.seed = 1}};
};

}  // namespace

TEST_F(MissionsPanelTest, EachRowShowsItsFlagDescriptionAndReward) {
  // Mission 0 is locked, 1 waits and 2 is claimed, which gives one row for each look; row 9 adds a
  // locked mission from the second page.
  Flags("LUCLLLLLLL");
  MissionsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->mission.size(), 10u);
  struct Case {
    int row;
    bool control, live, tick;
    const char* reward;
  } cases[] = {{0, true, false, false, "1000"}, {1, true, true, false, "200"}, {2, false, false, true, "300"},
               {9, true, false, false, "5000"}};
  // Row 9 has to come last, since reaching it turns the page and the earlier rows are checked
  // while the first page shows.
  for (const Case& c : cases) {
    if (c.row == 9) {
      EXPECT_FALSE(panel->mission[9]->coinsBtn.activeInHierarchy()) << "on the second page";
      ASSERT_TRUE(Press(MissionsPanel::kNextPage));
      EXPECT_FALSE(Press(MissionsPanel::kNextPage)) << "no third page";
    }
    Mission& row = *panel->mission[static_cast<size_t>(c.row)].get();
    EXPECT_EQ(row.coinsBtn.activeInHierarchy(), c.control) << c.row;
    // A claimed row shows its tick in place of the control, so whether the control is live matters
    // just for rows that still have one.
    if (c.control) {
      EXPECT_EQ(row.coinsBtn.Get<Button>()->interactable, c.live) << c.row;
    }
    EXPECT_EQ(row.tick.activeInHierarchy(), c.tick) << c.row;
    EXPECT_EQ(row.object().FindChild("Reward")->Get<Text>()->text(), c.reward) << c.row;
    EXPECT_FALSE(row.object().FindChild("Description")->Get<Text>()->text().empty()) << c.row;
  }
  // The label counts from one while the panel's page field counts from zero, so page 1 reads "2 /
  // 2".
  EXPECT_EQ(panel->pageText->text(), "2 / 2");
  EXPECT_FALSE(Press("MissionClick8")) << "mission 8 waits for a daily word";
  ASSERT_TRUE(Press(MissionsPanel::kPreviousPage));
  EXPECT_FALSE(Press("MissionClick0")) << "a locked mission's control takes no press";
}

TEST_F(MissionsPanelTest, ItOpensOnThePageOfTheFirstMissionWaiting) {
  // Missions 0 to 5 are claimed, so the first one waiting is number 6. It sits on the second page
  // and can be pressed without turning there.
  Flags("CCCCCCULLL");
  MissionsPanel* panel = Open();
  EXPECT_EQ(panel->page, 1);
  ASSERT_TRUE(Press("MissionClick6"));
  EXPECT_EQ(Flag(6), "Completed");
}

TEST_F(MissionsPanelTest, AClaimPaysOnceAndMarksTheMissionCompleted) {
  Flags("LULLLLLLLL");
  // A known balance makes the sum plain: 50 plus the reward of 200 is 250, and it must stay 250 to
  // the end of the test.
  Stats().SetCoinsCount(50);
  // The row is kept so that Claim can be called on it directly once the control can no longer be
  // pressed.
  Mission* row = Open()->mission[1].get();
  ASSERT_TRUE(Press("MissionClick1"));
  EXPECT_EQ(Stats().CoinsCount(), 250);
  EXPECT_EQ(Flag(1), "Completed");
  EXPECT_TRUE(row->tick.activeInHierarchy());
  EXPECT_FALSE(Press("MissionClick1")) << "its control is gone";
  // A stale row, a second press arriving anyway, or a wrong number: nothing more is paid.
  row->Claim(1);
  row->Claim(10);
  row->Claim(-1);
  EXPECT_EQ(Stats().CoinsCount(), 250);
  // An out-of-range claim must also leave no stray key behind in the saved preferences.
  EXPECT_FALSE(world.prefs().HasKey("Mission10"));
  EXPECT_FALSE(world.prefs().HasKey("Mission-1"));
  EXPECT_FALSE(RunCarryOver::Instance()->missionCompleteCheck);
}

TEST_F(MissionsPanelTest, AClaimKeepsTheMenusMarkWhileAnotherMissionWaits) {
  Flags("ULLLULLLLL");
  // Set before the scene is loaded, so the new menu starts out with its mark on, as it would after
  // a run that achieved something.
  RunCarryOver::Instance()->missionCompleteCheck = true;
  world.LoadSceneNow(kGamePlayScene);  // the menu begins with two missions waiting
  Seconds(0.5);
  EXPECT_TRUE(Pulsing());
  EXPECT_TRUE(Menu().missionCompleteSplash.activeInHierarchy());
  Open();
  ASSERT_TRUE(Press("MissionClick0"));
  // A claim clears the carried mark when no mission waits any longer. Mission 4 is still unlocked,
  // so the mark, the tween and the splash all stay.
  EXPECT_TRUE(RunCarryOver::Instance()->missionCompleteCheck) << "mission 4 still waits";
  EXPECT_TRUE(Pulsing());
  EXPECT_TRUE(Menu().missionCompleteSplash.activeInHierarchy());
  // The balance starts at 0, mission 0 pays 1000 and mission 4 later adds 500, which gives the
  // 1500 checked below.
  EXPECT_EQ(Menu().lifeTimecoins[0]->text(), "1000") << "the balance under the panel follows";
  EXPECT_TRUE(Menu().doneParticle.activeSelf());
  Seconds(0.3);
  ASSERT_TRUE(Press("MissionClick4"));
  EXPECT_FALSE(RunCarryOver::Instance()->missionCompleteCheck);
  EXPECT_FALSE(Pulsing());
  EXPECT_FALSE(Menu().missionCompleteSplash.activeInHierarchy());
  EXPECT_EQ(Stats().CoinsCount(), 1500);
  // This is 0.6 s after the first claim and 0.3 s after the second. A hide restarted by the second
  // claim would come at 0.82 s, and the effect would still be showing here.
  Seconds(0.3);
  EXPECT_FALSE(Menu().doneParticle.activeSelf()) << "one hide, from the first claim, 0.52 s after it";
}

TEST_F(MissionsPanelTest, ClosingThePanelRightAfterAClaimEndsItsEffect) {
  Flags("LULLLLLLLL");
  Open();
  ASSERT_TRUE(Press("MissionClick1"));
  ASSERT_TRUE(Menu().doneParticle.activeSelf());
  // Closes the panel well inside the 0.52 s the effect normally lasts, so its pending hide has not
  // yet run.
  Seconds(0.1);
  ASSERT_TRUE(Press(menu_ops::kHomeBtnCallBack));
  // Waits past the normal hide time, so an effect left behind by the closed panel would show up in
  // the check.
  Seconds(1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  EXPECT_FALSE(Menu().doneParticle.activeSelf());
}

TEST_F(MissionsPanelTest, BackReturnsToTheMenuAndAShortLayoutReadsOnlyItsRows) {
  Flags("UUUUUUUUUU");
  MissionsPanel* panel = Open();
  // All ten flags wait but three rows remain. Begin must go by the number of rows, or it would
  // read past the end of the list.
  panel->mission.resize(3);  // a layout with three rows
  panel->Begin();
  ASSERT_TRUE(Press(menu_ops::kHomeBtnCallBack));
  Seconds(0.1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  // Once the menu is back the lookup finds no panel, so the earlier pointer is not used again.
  EXPECT_EQ(world.FindComponent<MissionsPanel>(), nullptr);
}

// The daily word screen in the play scene, as a player opens it from the main menu: what it
// shows for the day's state and rung, and the claim of the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"

#include "support/WorldDriver.h"

using namespace eng;

namespace {

// Opens the daily word screen over a prepared save and checks what it shows, what a claim pays and
// where it leads. SavedToday writes the save first, then OpenScreen loads the play scene, pushes
// the screen and fetches its panel and manager; tests that need something to happen between those
// steps do them by hand. The reward state goes from 0, not earned, to 1, claimable, to 2, claimed,
// while the rung picks the prize. The manual clock and the world's time move separately, so
// passing midnight needs the clock advanced and frames stepped.
class DailyWordScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.SetLocal(2026, 5, 4, 15, 0, 0);
    MyGame::gameState = MyGame::GameState::None;
    world.prefs().SetInt("GDRPEnable", 1);
    RegisterGame(world);
  }
  // Today's word (the first of the list, "RUN") with `found` letters picked, a reward state and
  // a rung, as a save from earlier today holds them.
  void SavedToday(int found, int rewardState, int rung) {
    // These keys and their layout must match what the game itself reads, and they have to be
    // written before the scene loads. The completion flag is stored apart from the letter flags,
    // so it is derived from the same count to keep the two in agreement.
    Prefs& p = world.prefs();
    p.SetInt("LastDay", clock.Local().dayOfYear);
    p.SetInt("GetCurrentDayChellengedPrefs", 0);
    p.SetInt("StowBoxArray:Bool:L:IsAlphabetPick", 3);
    // Picks are filled from the front: found = 1 stores 1, 0, 0, so just the R is green.
    for (int i = 0; i < 3; ++i) p.SetInt("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick" + std::to_string(i), i < found);
    p.SetInt("StowBoxPlus:bool:isChallengeCompletePrefs", found == 3 ? 1 : 0);
    p.SetInt("rewardDailyChallenge", rewardState);
    p.SetInt("getRewardDailyChallenge", rung);
  }
  void OpenScreen() {
    world.LoadSceneNow(kGamePlayScene);
    Seconds(0.5);
    ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
    MenuManager::Instance()->PushMenu(ScreenState::DailyWord);
    Seconds(0.5);
    // Fetched after the push because the panel and this manager come with the screen. Once the
    // screen closes, both pointers are stale.
    panel = DailyMissionPanelScript::Instance();
    manager = DailyChallengeManager::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->followsRun) << "the screen's own manager answers while it is shown";
  }
  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  // False when no such button can be pressed, which the tests use to prove that a control is
  // hidden.
  bool Press(const std::string& name) { return testsupport::PressVisible(world, name); }
  GameStats& Stats() { return *GameManager::Instance()->gameStats.get(); }
  int Ticks() {
    int n = 0;
    // The ticks follow the rung: two at rung 2, seven at rung 7, none after the wrap to 0.
    for (const ObjRef& t : panel->doneTick) n += t.activeInHierarchy() ? 1 : 0;
    return n;
  }

  // Declared before the world, which keeps a pointer to it, so that the clock is destroyed after
  // the world.
  ManualClock clock;
  LogCapture log;
  World world{WorldConfig{.seed = 1, .clock = &clock}};
  DailyMissionPanelScript* panel = nullptr;
  DailyChallengeManager* manager = nullptr;
};

}  // namespace

TEST_F(DailyWordScreenTest, AnIncompleteWordShowsItsLettersAndTheLock) {
  SavedToday(1, 0, 2);
  OpenScreen();
  EXPECT_TRUE(manager->dailyChallengePanel.activeInHierarchy());
  EXPECT_FALSE(manager->timerPanel.activeInHierarchy());
  EXPECT_TRUE(panel->lockbtn.activeInHierarchy());
  // There are more pictures than letters in "RUN"; the first one past the word must be hidden.
  ASSERT_EQ(manager->DailyChallengeText_Image.size(), 8u);
  const char* pictures[] = {"letter_R_green", "letter_U_grey", "letter_N_grey"};
  for (int i = 0; i < 3; ++i) {
    Image* image = manager->DailyChallengeText_Image[static_cast<size_t>(i)].get();
    EXPECT_TRUE(image->object().activeInHierarchy());
    EXPECT_EQ(image->picture, Name(pictures[i]));
  }
  EXPECT_FALSE(manager->DailyChallengeText_Image[3]->object().activeInHierarchy());
  EXPECT_EQ(panel->rewardText->text(), "2500");
  EXPECT_EQ(Ticks(), 2);

  // The claim under the lock pays nothing, pressed or reached some other way.
  Press("rewardBtn");
  panel->rewardBtnClick();
  // Longer than the second a paid claim waits before going home, so a claim that got through would
  // also show as a change of screen.
  Seconds(1.5);
  EXPECT_EQ(Stats().CoinsCount(), 0);
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::DailyWord);
}

TEST_F(DailyWordScreenTest, ACompleteWordShowsTheCountdownInsteadOfTheLetters) {
  SavedToday(3, 1, 1);
  OpenScreen();
  EXPECT_TRUE(manager->timerPanel.activeInHierarchy());
  EXPECT_FALSE(manager->dailyChallengePanel.activeInHierarchy());
  EXPECT_FALSE(panel->lockbtn.activeInHierarchy());
  EXPECT_TRUE(panel->rewardBtn.activeInHierarchy());
  auto* countdown = world.FindByName("timerText")->Get<Text>();
  // From 15:00 to midnight is nine hours. Stepping the world does not move the manual clock, so
  // the text is exact.
  EXPECT_EQ(countdown->text(), "9 : 00 : 00");
}

TEST_F(DailyWordScreenTest, ClaimingRungThreeAddsEightChargesAndReturnsToTheMenu) {
  SavedToday(3, 1, 3);
  // Charges already owned, so the claim has to add to them: 4 + 8 = 12.
  world.prefs().SetInt("vantrelpurchase", 4);
  OpenScreen();
  EXPECT_EQ(panel->rewardText->text(), "8");
  EXPECT_TRUE(panel->vantrelImage.activeInHierarchy());
  EXPECT_FALSE(panel->coinImage.activeInHierarchy());
  ASSERT_TRUE(Press("rewardBtn"));
  EXPECT_EQ(Stats().VantrelPurchase(), 12);
  EXPECT_EQ(Stats().RewardDailyChallenge(), 2);
  EXPECT_FALSE(panel->rewardBtn.activeInHierarchy());
  EXPECT_FALSE(Press("rewardBtn")) << "claimed once";
  panel->rewardBtnClick();  // a press that still arrives
  EXPECT_EQ(Stats().VantrelPurchase(), 12) << "the rung is not paid again";
  // The way home takes about a second after the claim: still here at 0.9, gone by 1.1.
  Seconds(0.9);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::DailyWord);
  Seconds(0.2);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  EXPECT_EQ(DailyMissionPanelScript::Instance(), nullptr);
  EXPECT_TRUE(DailyChallengeManager::Instance()->followsRun) << "the run's manager answers again";
}

TEST_F(DailyWordScreenTest, TheSeventhAndEighthCompletionsPayTheirRungs) {
  struct Case {
    int rung;
    const char* shown;
    bool vantrel;
    int ticks, coins, charges;
  };
  // The rung has already climbed when the reward is claimed, so the seventh completion is paid at
  // rung 7 and the eighth, after the wrap, at rung 0.
  const Case cases[] = {{7, "20", true, 7, 0, 20}, {0, "1000", false, 0, 1000, 0}};
  for (const Case& c : cases) {
    // Clears the coins, charges and claimed state of the case before. It also removes what SetUp
    // stored, which is why that key is written again.
    world.prefs().DeleteAll();
    world.prefs().SetInt("GDRPEnable", 1);
    world.prefs().SetInt("firstTimedoubletapPower", 1);
    SavedToday(3, 1, c.rung);
    OpenScreen();
    EXPECT_EQ(panel->rewardText->text(), c.shown) << "rung " << c.rung;
    EXPECT_EQ(panel->vantrelImage.activeInHierarchy(), c.vantrel);
    EXPECT_EQ(panel->coinImage.activeInHierarchy(), !c.vantrel);
    EXPECT_EQ(Ticks(), c.ticks);
    ASSERT_TRUE(Press("rewardBtn"));
    EXPECT_EQ(Stats().CoinsCount(), c.coins) << "rung " << c.rung;
    EXPECT_EQ(Stats().VantrelPurchase(), c.charges);
    EXPECT_EQ(Stats().RewardDailyChallenge(), 2);
    EXPECT_FALSE(panel->rewardBtn.activeInHierarchy());
  }
}

TEST_F(DailyWordScreenTest, AClaimedRewardKeepsItsControlHiddenAndCloseGoesHome) {
  SavedToday(3, 2, 4);
  OpenScreen();
  EXPECT_FALSE(panel->rewardBtn.activeInHierarchy());
  ASSERT_TRUE(Press(DailyMissionPanelScript::kCloseDailyChallengeBtn));
  // Closing goes home at once, without the second's wait that follows a claim.
  Seconds(0.1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  EXPECT_EQ(world.FindByName("DailyChallengePannel"), nullptr);
}

TEST_F(DailyWordScreenTest, OpeningTheScreenOnANewDayMovesToTheNextWord) {
  SavedToday(3, 1, 5);
  // The steps of OpenScreen are done by hand here, because the day has to change after the scene
  // has loaded and before the screen is pushed.
  world.LoadSceneNow(kGamePlayScene);
  Seconds(0.5);
  clock.Advance(24 * 3600);  // midnight passed on the main menu
  MenuManager::Instance()->PushMenu(ScreenState::DailyWord);
  Seconds(0.5);
  manager = DailyChallengeManager::Instance();
  panel = DailyMissionPanelScript::Instance();
  EXPECT_EQ(manager->currentChallenge, 1);
  EXPECT_TRUE(manager->dailyChallengePanel.activeInHierarchy());
  EXPECT_TRUE(panel->lockbtn.activeInHierarchy());
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
  // The unclaimed reward is lost with the old day, but the rung it had reached stays.
  EXPECT_EQ(Stats().GetRewardDailyChallenge(), 5);
}

TEST_F(DailyWordScreenTest, TenVisitsLeaveTheNavigationStackAsTheyFoundIt) {
  SavedToday(3, 1, 1);
  world.LoadSceneNow(kGamePlayScene);
  Seconds(0.5);
  MenuManager& menus = *MenuManager::Instance();
  // Measured on the main menu before the first visit; a visit that left an entry behind would make
  // the stack deeper by the end.
  const size_t depth = menus.navigationStack.size();
  for (int visit = 0; visit < 10; ++visit) {
    ASSERT_TRUE(Press(MainMenuScreen::kDailyChallengeBtnCallBack)) << "visit " << visit;
    Seconds(0.2);
    // Every other visit claims (once; later claims find nothing to pay) and waits to be sent back.
    ASSERT_TRUE(Press(visit % 2 ? DailyMissionPanelScript::kCloseDailyChallengeBtn : "rewardBtn") || Press(DailyMissionPanelScript::kCloseDailyChallengeBtn));
    // Long enough for the claim's own return. When the reward button works, the second press in
    // the line above is not tried; when it is hidden, the close button takes over.
    Seconds(1.2);
    ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu) << "visit " << visit;
  }
  EXPECT_EQ(menus.navigationStack.size(), depth);
  EXPECT_EQ(world.FindByName("DailyChallengePannel"), nullptr);
  EXPECT_EQ(Stats().CoinsCount(), 1000) << "the first claim paid rung 1, once";
}

TEST_F(DailyWordScreenTest, AScreenLeftOpenOverMidnightShowsTheNewWord) {
  // Set before SavedToday, which stamps the save with the clock's day.
  clock.SetLocal(2026, 5, 4, 23, 59, 58);
  SavedToday(3, 1, 2);
  OpenScreen();
  ASSERT_TRUE(manager->timerPanel.activeInHierarchy());
  auto* countdown = world.FindByName("timerText")->Get<Text>();
  EXPECT_EQ(countdown->text(), "0 : 00 : 02");
  // Two seconds remain, so the third pass puts the clock at 00:00:01 of the next day. Each pass
  // also steps the world so that the open screen can notice.
  for (int s = 0; s < 3; ++s) {
    clock.Advance(1);
    Seconds(1);
  }
  EXPECT_EQ(manager->currentChallenge, 1) << "the next word";
  EXPECT_FALSE(manager->timerPanel.activeInHierarchy());
  EXPECT_TRUE(manager->dailyChallengePanel.activeInHierarchy());
  EXPECT_TRUE(panel->lockbtn.activeInHierarchy()) << "the new word is still to find";
  // "RUN" has no fourth letter, so a grey H in this place shows that the pictures were drawn again
  // for the new word.
  EXPECT_EQ(manager->DailyChallengeText_Image[3]->picture, Name("letter_H_grey")) << "DASH";
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
}

TEST_F(DailyWordScreenTest, AWordCompletedInARunAchievesMissionEightAndIsClaimedFromTheMenu) {
  SavedToday(2, 0, 0);
  world.LoadSceneNow(kGamePlayScene);
  Seconds(0.5);
  // The run's manager, as a run has it: the last letter picked.
  DailyChallengeManager* run = DailyChallengeManager::Instance();
  ASSERT_TRUE(run->followsRun);
  run->Init_Challenge();  // reads the save; the same day, so the same word
  run->Initialize_Challenge_Data();
  // Letters 0 and 1 came from the save, so this pick completes the word. It unlocks the mission,
  // makes the reward claimable and climbs the rung from 0 to 1.
  run->UpdateIndexValue(2);
  EXPECT_EQ(world.prefs().GetString("Mission8"), "Unlocked");
  EXPECT_EQ(Stats().RewardDailyChallenge(), 1);
  EXPECT_EQ(Stats().GetRewardDailyChallenge(), 1);

  // Home from the run: the menu calls with its daily word control.
  world.LoadSceneNow(kGamePlayScene);
  Seconds(0.5);
  MainMenuScreen& menu = *MainMenuScreen::Instance();
  // The control's tween runs while a reward waits to be claimed.
  EXPECT_TRUE(menu.dailyChallengeBtn.Get<Tween>()->enabled());
  ASSERT_TRUE(Press(MainMenuScreen::kDailyChallengeBtnCallBack));
  Seconds(0.5);
  ASSERT_EQ(GameManager::Instance()->currentState, ScreenState::DailyWord);
  ASSERT_TRUE(Press("rewardBtn"));
  EXPECT_EQ(Stats().CoinsCount(), 1000);
  // The menu beneath the screen updates its coin text with the claim, before the player is back on
  // it.
  EXPECT_EQ(menu.lifeTimecoins[0]->text(), "1000");
  EXPECT_FALSE(menu.dailyChallengeBtn.Get<Tween>()->enabled()) << "claimed: the call stops";
  Seconds(1.1);
  EXPECT_EQ(GameManager::Instance()->currentState, ScreenState::MainMenu);
  // Comparing addresses shows that the menu lived on under the screen and was not built again.
  EXPECT_EQ(MainMenuScreen::Instance(), &menu) << "the same menu, not a new one over it";
  EXPECT_FALSE(menu.doneParticle.activeSelf());
}

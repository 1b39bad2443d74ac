// The daily word over several starts of the game: the day check, the spawn walk, picked letters
// and completion. Each start is a fresh world over the same save data and clock.
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/settings/GameSettings.h"

using namespace eng;

namespace {

// Replays starts of the game against one save and one hand-set clock, to see what the daily word
// keeps and what a new day resets. Start throws the old world away and builds a small new one with
// the game manager, the save data and the daily manager, then runs one frame. Tests move the clock
// between starts, pick letters through UpdateIndexValue, and read the result from the manager, the
// stats and the save. A reference returned by Start is good until the next Start, which destroys
// its world. The word list tests at the end need no world.
class DailyChallengeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.SetLocal(2026, 3, 10, 9, 0, 0); }

  // A start of the game on the clock's day: the manager begins in `state`.
  DailyChallengeManager& Start(std::vector<std::string> words = {"RUN", "DASH", "JUMP"},
                               ScreenState state = ScreenState::HUDController, bool followsRun = false) {
    // The old world is gone before the new one is built, so two never exist together. The prefs
    // and the clock stay, which makes this a restart and not a first start.
    world.reset();
    world = std::make_unique<World>(WorldConfig{.seed = 1, .prefs = &prefs, .clock = &clock});
    RegisterDailyWordTemplates(*world);
    DailyChallengeManager* manager = nullptr;
    {
      // The inner block ends the batch before the first frame. The start screen, the words and
      // followsRun are all set inside it, so the manager has them when it begins.
      World::BuildScope batch(*world);
      auto& gmObj = world->Create("GameManager");
      gmObj.SetTag("GameManager");
      auto& stats = gmObj.Add<GameStats>();
      auto& gm = gmObj.Add<GameManager>();
      gm.gameStats = &stats;
      gm.initialState = state;
      auto& keep = world->Create("RunCarryOver");
      keep.SetTag("ObjectDontDestory");
      keep.Add<RunCarryOver>();
      world->Create("DataManager").Add<DataManager>();
      manager = &world->Create("DailyChallengeManager").Add<DailyChallengeManager>();
      manager->AllWords = MakeDailyWords(words);
      manager->followsRun = followsRun;
      manager->dailyChallengePanel = world->Create("WordStrip");
    }
    world->Step(1.0 / 60);
    return *manager;
  }
  // Looked up at each call, so it reads the stats of the latest start.
  GameStats& Stats() { return *GameManager::Instance()->gameStats.get(); }
  std::vector<bool> SavedPicks() { return DataManager::data->IsAlphabetPick(); }
  // Widened before multiplying, so the seconds are worked out in 64 bits. A negative count moves
  // the clock back.
  void NextDays(int days) { clock.Advance(int64_t{days} * 24 * 3600); }

  // What successive spawns hand out: the letter's index, or -1 for a power pickup's turn.
  std::vector<int> Spawns(DailyChallengeManager& m, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
      // The id finds no object when the turn belongs to a power pickup. A letter's object is named
      // with its index, which is read back as the number.
      ObjectId letter = m.GetAlphabet();
      SceneObject* o = world->Get(letter);
      out.push_back(o ? std::stoi(o->name()) : -1);
      if (o) world->Destroy(letter);
    }
    world->Step(1.0 / 60);
    return out;
  }

  // The world holds pointers to the clock and the prefs. Members are destroyed in reverse order,
  // so declaring them first lets them outlive it.
  ManualClock clock;
  Prefs prefs;
  LogCapture log;
  std::unique_ptr<World> world;
};

}  // namespace

TEST_F(DailyChallengeManagerTest, FirstStartChoosesWordZeroAndSavesIt) {
  DailyChallengeManager& m = Start();
  const int day = clock.Local().dayOfYear;
  EXPECT_EQ(m.currentChallenge, 0);
  EXPECT_EQ(m.lastDay, day);
  EXPECT_EQ(m.word.Alphabets, (std::vector<char>{'R', 'U', 'N'}));
  EXPECT_EQ(DataManager::data->GetTodaysChallengedIndex(), 0);
  EXPECT_EQ(DataManager::data->LastDayPlay(), day);
  // The saved flags take their number from the word: three for "RUN", none picked.
  EXPECT_EQ(SavedPicks(), std::vector<bool>(3, false));
  EXPECT_FALSE(DataManager::data->isChallengeComplete());
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
}

TEST_F(DailyChallengeManagerTest, EachDetectedDayChangeAdvancesExactlyOneWord) {
  // Gaps of one day, six weeks and a day: the words cycle 0, 1, 2, 0 whatever the calendar says.
  EXPECT_EQ(Start().currentChallenge, 0);
  const int gaps[] = {1, 42, 1};
  const int expected[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    NextDays(gaps[i]);
    EXPECT_EQ(Start().currentChallenge, expected[i]) << "after a gap of " << gaps[i] << " days";
  }
  // A second start on the same day keeps the word.
  EXPECT_EQ(Start().currentChallenge, 0);
}

TEST_F(DailyChallengeManagerTest, TheSameDayOfTheYearAYearLaterKeepsTheWordAndItsLetters) {
  // The pick is saved at once, with no separate save step; the next start finds it.
  Start().UpdateIndexValue(1);
  clock.SetLocal(2027, 3, 10, 18, 0, 0);  // neither year is a leap year: the same day number
  DailyChallengeManager& m = Start();
  EXPECT_EQ(m.currentChallenge, 0);
  EXPECT_EQ(m.IsAlphabetPicked, (std::vector<bool>{false, true, false}));
}

TEST_F(DailyChallengeManagerTest, ANewDayDropsTheUnclaimedRewardAndKeepsTheRung) {
  DailyChallengeManager& m = Start();
  // Picking all three letters makes the reward claimable (state 1) and climbs the rung from 0 to
  // 1. The next day clears the state but leaves the rung at 1.
  for (int i = 0; i < 3; ++i) m.UpdateIndexValue(i);
  ASSERT_EQ(Stats().RewardDailyChallenge(), 1);
  NextDays(1);
  DailyChallengeManager& next = Start();
  EXPECT_EQ(next.currentChallenge, 1);
  EXPECT_FALSE(next.isChallengeComplete);
  // The flags are sized anew for "DASH": four, where "RUN" had three.
  EXPECT_EQ(next.IsAlphabetPicked, std::vector<bool>(4, false));
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
  EXPECT_EQ(Stats().GetRewardDailyChallenge(), 1);
  EXPECT_FALSE(RunCarryOver::Instance()->isDailyTaskComplete);
}

TEST_F(DailyChallengeManagerTest, TheSpawnWalkOffersOnlyLettersStillToFind) {
  DailyChallengeManager& m = Start({"TRAIN"});
  m.UpdateIndexValue(0);
  m.UpdateIndexValue(2);
  m.Initialize_Challenge_Data();
  // The walk takes the letters in turn and goes round at the end; a found letter's turn goes to a
  // power pickup. With 0 and 2 found: 0 gives -1, then 1, 2 gives -1, then 3 and 4, then round
  // again to -1 and 1.
  EXPECT_EQ(Spawns(m, 7), (std::vector<int>{-1, 1, -1, 3, 4, -1, 1}));
  // A pick-up, then the refresh the contact handler schedules: the walk starts at letter 0 again.
  m.UpdateIndexValue(3);
  // Seven spawns left the walk at letter 2. Carrying on from there would give -1, -1, 4, so the 1
  // in second place below shows the restart.
  m.Initialize_Challenge_Data();
  EXPECT_EQ(Spawns(m, 6), (std::vector<int>{-1, 1, -1, -1, 4, -1}));
}

TEST_F(DailyChallengeManagerTest, ALetterIsATriggerPickupNamedWithItsIndex) {
  DailyChallengeManager& m = Start({"RUN"});
  // The first call uses up letter 0, the R; the next one hands out index 1, the U.
  m.GetAlphabet();
  SceneObject* letter = world->Get(m.GetAlphabet());
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->name(), "1");
  EXPECT_EQ(letter->tag(), Name("alphabet"));
  ASSERT_NE(letter->Get<BoxCollider>(), nullptr);
  EXPECT_TRUE(letter->Get<BoxCollider>()->isTrigger);
  ASSERT_NE(letter->Get<MeshRenderer>(), nullptr);
  EXPECT_EQ(letter->Get<MeshRenderer>()->mesh, Name("letter_U"));
}

TEST_F(DailyChallengeManagerTest, PickingTheLastLetterCompletesTheDay) {
  DailyChallengeManager& m = Start();
  // Picked out of order, to show that completion depends on all the flags and not on reaching the
  // last index.
  m.UpdateIndexValue(2);
  m.UpdateIndexValue(0);
  EXPECT_FALSE(m.isChallengeComplete);
  EXPECT_EQ(Stats().RewardDailyChallenge(), 0);
  EXPECT_EQ(SavedPicks(), (std::vector<bool>{true, false, true}));

  m.UpdateIndexValue(1);
  EXPECT_TRUE(m.isChallengeComplete);
  EXPECT_TRUE(DataManager::data->isChallengeComplete());
  EXPECT_TRUE(RunCarryOver::Instance()->isDailyTaskComplete);
  EXPECT_EQ(Stats().RewardDailyChallenge(), 1);
  EXPECT_EQ(Stats().GetRewardDailyChallenge(), 1);
  EXPECT_EQ(Spawns(m, 3), std::vector<int>(3, -1)) << "no more letters once the word is complete";

  // A leftover copy of a letter touched again climbs nothing.
  m.UpdateIndexValue(1);
  EXPECT_EQ(Stats().GetRewardDailyChallenge(), 1);
  // The completion survives a restart.
  EXPECT_TRUE(Start().isChallengeComplete);
}

TEST_F(DailyChallengeManagerTest, TheRungClimbsToSevenAndWrapsToZero) {
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 1}, Case{6, 7}, Case{7, 0}}) {
    // Without this the second case would find the day already complete from the first, and its
    // picks would climb nothing.
    prefs.DeleteAll();
    DailyChallengeManager& m = Start({"RUN"});
    // The rungs run from 0 to 7, so the completion after rung 7 starts the ladder again at 0.
    Stats().SetGetRewardDailyChallenge(c.before);
    for (int i = 0; i < 3; ++i) m.UpdateIndexValue(i);
    EXPECT_EQ(Stats().GetRewardDailyChallenge(), c.after) << "from rung " << c.before;
  }
}

TEST_F(DailyChallengeManagerTest, ALetterIndexOutsideTheWordIsIgnored) {
  DailyChallengeManager& m = Start({"RUN"});
  // One below the range, one just past the last index 2, and one far outside. Each is logged and
  // changes neither the flags in memory nor the saved ones.
  for (int bad : {-1, 3, 99}) m.UpdateIndexValue(bad);
  EXPECT_EQ(m.IsAlphabetPicked, std::vector<bool>(3, false));
  EXPECT_EQ(SavedPicks(), std::vector<bool>(3, false));
  EXPECT_EQ(log.Count("no letter"), 3);
}

TEST_F(DailyChallengeManagerTest, ASavedWordBeyondAShorterListStaysUsable) {
  // The day moves on after each start, so the three starts choose words 0, 1 and 2 and the clock
  // ends one day past the last.
  for (int day = 0; day < 3; ++day, NextDays(1)) Start({"RUN", "DASH", "JUMP"});
  // Back to the day that was saved, so that the next start sees no day change and has to use the
  // saved index as it stands.
  NextDays(-1);
  ASSERT_EQ(DataManager::data->GetTodaysChallengedIndex(), 2);  // "JUMP", four letters saved
  // The settings now hold two words: the saved index wraps, the flags fit the word.
  DailyChallengeManager& m = Start({"RUN", "DASH"});
  // Index 2 in a list of two wraps to 0, which is "RUN". The four flags saved for "JUMP" become
  // three.
  EXPECT_EQ(m.word.Alphabets, (std::vector<char>{'R', 'U', 'N'}));
  EXPECT_EQ(m.IsAlphabetPicked.size(), 3u);
  m.UpdateIndexValue(2);
  EXPECT_EQ(SavedPicks(), (std::vector<bool>{false, false, true}));
}

TEST_F(DailyChallengeManagerTest, TheRunManagerDoesItsDayCheckWhenARunBegins) {
  Start();  // word 0 chosen today on an earlier screen
  NextDays(1);
  DailyChallengeManager& m = Start({"RUN", "DASH"}, ScreenState::MainMenu, true);
  EXPECT_FALSE(m.dailyChallengePanel.activeSelf());
  EXPECT_EQ(DataManager::data->LastDayPlay(), clock.Local().dayOfYear - 1) << "the menu checks nothing";
  // Past midnight while on the menu: the run starts on the new word.
  GameManager::Instance()->currentState = ScreenState::HUDController;
  // The manager acts on the new screen during a frame, so each change of screen here is followed
  // by a step before anything is checked.
  world->Step(1.0 / 60);
  EXPECT_EQ(m.currentChallenge, 1);
  EXPECT_EQ(m.word.length(), 4);
  EXPECT_TRUE(m.dailyChallengePanel.activeSelf());
  GameManager::Instance()->currentState = ScreenState::GameOver;  // over the run screen
  world->Step(1.0 / 60);
  EXPECT_TRUE(m.dailyChallengePanel.activeSelf());
  GameManager::Instance()->currentState = ScreenState::MainMenu;
  world->Step(1.0 / 60);
  EXPECT_FALSE(m.dailyChallengePanel.activeSelf());
}

TEST(DailyWordListTest, BadWordsAreSkippedAndAnEmptyListFallsBackToTheDefaults) {
  LogCapture log;
  // Lower case is accepted and turned into capitals. The empty word, the one of eleven letters and
  // the one with a hyphen are dropped with a log line each, and the rest keep their order, so
  // "Coin" becomes entry 1.
  std::vector<Words> words = MakeDailyWords({"run", "", "TOOLONGWORD", "A-B", "Coin"});
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].Alphabets, (std::vector<char>{'R', 'U', 'N'}));
  EXPECT_EQ(words[1].GreenAlphabet[0], Name("letter_C_green"));
  EXPECT_EQ(words[1].GreyAlphabet[3], Name("letter_N_grey"));
  EXPECT_EQ(words[1].CollectableAlphabets[1], Name("Letter O"));
  EXPECT_EQ(log.Count("skipped"), 3);

  const std::vector<Words> fallback = MakeDailyWords({});
  EXPECT_EQ(fallback.size(), GameSettings{}.dailyWords.size());
  for (const Words& w : fallback) EXPECT_TRUE(w.IsComplete());
}

TEST(DailyWordListTest, TheDefaultListHasSevenOrMoreWordsOfThreeToSevenLetters) {
  // Binding the reference to a member of the temporary keeps the whole temporary alive to the end
  // of the test.
  const std::vector<std::string>& words = GameSettings{}.dailyWords;
  EXPECT_GE(words.size(), 7u);
  for (const std::string& w : words) {
    EXPECT_GE(w.size(), 3u) << w;
    EXPECT_LE(w.size(), 7u) << w;
  }
  // Equal sizes mean that none of the default words is skipped as bad.
  EXPECT_EQ(MakeDailyWords(words).size(), words.size());
}

TEST_F(DailyChallengeManagerTest, ASavedWordIndexAtIntsEndMovesOnToTheNextWordTheNextDay) {
  Start();
  prefs.SetInt("GetCurrentDayChellengedPrefs", std::numeric_limits<int>::max());
  NextDays(1);
  // INT_MAX is word 1 of three (2147483647 = 3 * 715827882 + 1): the next day is word 2, not an overflow.
  EXPECT_EQ(Start().currentChallenge, 2);
  // The stored index is back inside the list, so the huge value is gone after one day change.
  EXPECT_EQ(prefs.GetInt("GetCurrentDayChellengedPrefs"), 2);
}

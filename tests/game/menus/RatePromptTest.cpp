// The rate prompt's pacing, on an injected clock: not before the fourth run's end, not within a
// week of the last prompt, at most three in any 365 days, never after "yes"; kept in the save.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "game/flow/RunEnd.h"
#include "game/menus/RatePrompt.h"

namespace {

constexpr int64_t kDay = RatePrompt::kDaySeconds;

class RatePromptTest : public ::testing::Test {
 protected:
  RatePromptTest() { Start(); }
  // A start of the game on the same save.
  void Start() {
    world.reset();
    world = std::make_unique<eng::World>(eng::WorldConfig{.seed = 1, .prefs = &prefs, .clock = &clock});
    auto& root = world->Create("GameOver");
    prompt = &root.Add<RatePrompt>();
    auto& pop = world->Create("rateUsPop", root.id());
    pop.SetActive(false);
    prompt->rateUsPop = pop;
  }
  // A game over that would ask, `days` after the first one; true when the prompt showed. "Not now".
  bool AskAfter(int64_t days) {
    clock.Set(kStart + days * kDay);
    const bool shown = prompt->Ask();
    EXPECT_EQ(prompt->showing(), shown);
    if (shown) prompt->rateUsNoCallBack();
    return shown;
  }
  static constexpr int64_t kStart = 1767268800;
  eng::Prefs prefs;
  eng::ManualClock clock{kStart};
  std::unique_ptr<eng::World> world;
  RatePrompt* prompt = nullptr;
};

TEST_F(RatePromptTest, NotBeforeTheFourthRunHasEnded) {
  for (int runs = 0; runs <= 4; ++runs) {
    prefs.SetInt(run_end::kRunsEndedKey, runs);
    EXPECT_EQ(prompt->MayAsk(), runs == 4) << runs << " runs ended, the one ending now among them";
  }
}

TEST_F(RatePromptTest, ANoHoldsForAWeekAndAYearAsksAtMostThreeTimes) {
  prefs.SetInt(run_end::kRunsEndedKey, 10);
  struct Step {
    int64_t day;
    bool asks;
  } steps[] = {
      {0, true},    {6, false},   {7, true},    // a week after a "not now"
      {13, false},  {20, true},                 // the third of the year
      {100, false}, {364, false},               // three in 365 days
      {365, true},                              // the first left the year
      {366, false}, {371, false}, {372, true},  // a week after that one; again three in the year
  };
  for (const Step& s : steps) EXPECT_EQ(AskAfter(s.day), s.asks) << "day " << s.day;
}

TEST_F(RatePromptTest, TheSaveKeepsThePacingAcrossARestartAndYesIsForever) {
  prefs.SetInt(run_end::kRunsEndedKey, 10);
  ASSERT_TRUE(AskAfter(0));
  Start();
  EXPECT_FALSE(AskAfter(3)) << "a restart does not reset the week";
  clock.Set(kStart + 8 * kDay);
  ASSERT_TRUE(prompt->Ask());
  prompt->rateUsYesCallBack();
  EXPECT_EQ(prefs.GetInt(RatePrompt::kRatedKey, 0), 1);
  Start();
  EXPECT_FALSE(AskAfter(800)) << "never again after yes";
}

TEST_F(RatePromptTest, HostileSavedTimesAreSkipped) {
  prefs.SetInt(run_end::kRunsEndedKey, 10);
  // Not numbers, a negative one, one past int64, one far in the future, and one real, 2 days ago.
  prefs.SetString(RatePrompt::kAskedAtKey,
                  "x,,-5,99999999999999999999,4102444800,12a," + std::to_string(kStart - 2 * kDay));
  EXPECT_FALSE(AskAfter(0)) << "the real one holds for its week";
  EXPECT_TRUE(AskAfter(5));
  EXPECT_EQ(prefs.GetString(RatePrompt::kAskedAtKey, ""),
            std::to_string(kStart - 2 * kDay) + "," + std::to_string(kStart + 5 * kDay))
      << "written back without the bad ones";
}

}  // namespace

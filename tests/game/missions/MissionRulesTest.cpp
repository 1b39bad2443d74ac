/*
 * Exercises the mission rules directly on a world's preferences, without loading a scene. Each
 * mission is a string flag under "Mission" plus its number, and it moves from "locked" to
 * "Unlocked" to "Completed". The first step comes from the figures at a run's end or from a
 * counter that reaches its target, the second from a claim. The tests seed the flags, call one
 * rule and read the flags back, so a flag must exist before a rule can move it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/missions/MissionRules.h"

namespace {

// Writes the keys out by hand instead of asking the rules for them, so a change to the stored key
// names would show up here as a failure.
void SeedAll(eng::Prefs& prefs, const char* value) {
  for (int i = 0; i < mission_rules::kMissionCount; ++i) prefs.SetString("Mission" + std::to_string(i), value);
}

// Marks a mission U for the exact text "Unlocked"; locked, completed and missing flags all become
// a dot.
std::string Flags(const eng::Prefs& prefs) {
  std::string out;
  for (int i = 0; i < mission_rules::kMissionCount; ++i)
    out += prefs.GetString("Mission" + std::to_string(i)) == "Unlocked" ? 'U' : '.';
  return out;
}

}  // namespace

TEST(MissionRulesTest, RunEndUnlocksExactlyTheMissionsItsThresholdsReach) {
  // Targets are inclusive, and each has a case just below it and one on it. Score 1000, 3000 and
  // 30000 reach missions 1, 4 and 9; 500 and 1000 coins reach 0 and 3; five jetpacks reach 7. One
  // run can reach several: 30000 points with 1000 coins gives "UU.UU....U".
  struct Case {
    int score, coins, jetpacks;
    bool relaxed;
    const char* unlocked;  // flags 0..9, U = "Unlocked"
  } cases[] = {
      {999, 499, 4, false, ".........."},  {1000, 0, 0, false, ".U........"},
      {2999, 500, 0, false, "UU........"}, {3000, 999, 0, false, "UU..U....."},
      {0, 1000, 0, false, "U..U......"},   {29999, 0, 5, false, ".U..U..U.."},
      {30000, 1000, 0, false, "UU.UU....U"},
      // A relaxed run: its coins and pickups count, its score does not.
      {30000, 1000, 5, true, "U..U...U.."}, {30000, 0, 0, true, ".........."},
  };
  for (const Case& c : cases) {
    // A new world for each case, because flags never move back and an earlier unlock would carry
    // over.
    eng::World world;
    SeedAll(world.prefs(), "locked");
    mission_rules::CheckRunEnd(world.prefs(), c.score, c.coins, c.jetpacks, c.relaxed);
    EXPECT_EQ(Flags(world.prefs()), c.unlocked) << c.score << " " << c.coins << " " << c.jetpacks << " " << c.relaxed;
  }
}

TEST(MissionRulesTest, FlagsOnlyMoveForwardFromLocked) {
  eng::World world;
  eng::Prefs& prefs = world.prefs();
  prefs.SetString("Mission1", "Completed");
  prefs.SetString("Mission4", "garbage");
  // A score of 5000 reaches the targets of missions 1 and 4, so what holds them back is their
  // current flag, not the score.
  mission_rules::CheckRunEnd(prefs, 5000, 0, 0, false);
  EXPECT_EQ(prefs.GetString("Mission1"), "Completed");
  EXPECT_EQ(prefs.GetString("Mission4"), "garbage");
  EXPECT_FALSE(prefs.HasKey("Mission0")) << "a missing flag is not created by a check";
  EXPECT_FALSE(mission_rules::Unlock(prefs, 10));
  EXPECT_FALSE(mission_rules::Unlock(prefs, -1));
  EXPECT_FALSE(prefs.HasKey("Mission10"));
}

TEST(MissionRulesTest, ThirdPickupUnlocksAndLaterOnesNoLongerCount) {
  eng::World world;
  eng::Prefs& prefs = world.prefs();
  prefs.SetString("Mission2", "locked");
  int counter = 0;
  // The caller owns the counter and Advance raises it in place: 1, 2, then 3, which meets the
  // target and unlocks the mission. The fourth call leaves it at 3.
  mission_rules::Advance(prefs, 2, counter, 3, 2);
  mission_rules::Advance(prefs, 2, counter, 3, 2);
  EXPECT_EQ(prefs.GetString("Mission2"), "locked");
  EXPECT_FALSE(mission_rules::AnyWaiting(prefs));
  mission_rules::Advance(prefs, 2, counter, 3, 2);
  EXPECT_EQ(prefs.GetString("Mission2"), "Unlocked");
  EXPECT_TRUE(mission_rules::AnyWaiting(prefs));
  mission_rules::Advance(prefs, 2, counter, 3, 2);
  EXPECT_EQ(counter, 3);
}

TEST(MissionRulesTest, OnlyAWaitingMissionCanBeClaimed) {
  struct Case {
    int mission;
    const char* before;
    bool claimed;
    // The comparison is case sensitive: "unlocked" is not a waiting mission, and a refused claim
    // leaves the text as it was.
    const char* after;
  } cases[] = {
      {3, "Unlocked", true, "Completed"}, {3, "Completed", false, "Completed"},
      {3, "locked", false, "locked"},     {3, "unlocked", false, "unlocked"},
  };
  for (const Case& c : cases) {
    eng::World world;
    world.prefs().SetString("Mission3", c.before);
    EXPECT_EQ(mission_rules::Claim(world.prefs(), c.mission), c.claimed) << c.before;
    EXPECT_EQ(world.prefs().GetString("Mission3"), c.after) << c.before;
  }
  eng::World world;
  // All ten missions wait here, so the refusals below come from the numbers being out of range.
  SeedAll(world.prefs(), "Unlocked");
  EXPECT_FALSE(mission_rules::Claim(world.prefs(), 10));
  EXPECT_FALSE(mission_rules::Claim(world.prefs(), -1));
  EXPECT_FALSE(world.prefs().HasKey("Mission10"));
}

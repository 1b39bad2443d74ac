// The best runs screen: reached from the best score on the menu, a page of runs with what each
// one was, watched or shared through the platform, an empty list explained, and always left by
// the back key or its back button.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/RunReplays.h"
#include "engine/services/RunSharing.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menus/MenuManager.h"
#include "game/replays/BestRuns.h"
#include "game/replays/BestRunsScreen.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

// Records what the screen asks to watch and answers with `canWatch`, so a test can play a platform
// that refuses. The error text is filled in either way; the screen is expected to show its own
// wording, not "no window".
class FakeReplays : public eng::RunReplays {
 public:
  int64_t Frame() const override { return 0; }
  std::string Payload(std::string&) override { return {}; }
  bool Watch(const std::string& payload, int64_t fromFrame, std::string& error) override {
    watched = payload;
    from = fromFrame;
    error = "no window";
    return canWatch;
  }
  std::string watched;
  // No run starts at frame -1, so an untouched value cannot pass for a real request.
  int64_t from = -1;
  bool canWatch = true;
};

class FakeSharing : public eng::RunSharing {
 public:
  bool ShareRun(std::string&) override { return false; }
  bool SharePayload(const std::string& payload, std::string&) override {
    shared = payload;
    return true;
  }
  std::string shared;
};

ScreenState Screen() { return GameManager::Instance()->currentState; }
// Looks the menu up afresh on each call. The helpers below dereference the result, so the best
// runs screen must be open when they are used.
BaseMenu* Shown() { return MenuManager::Instance()->LiveMenu(ScreenState::BestRuns); }

// A missing row, a missing label and an inactive one all read as "<hidden>", so a wrong screen
// fails as a text mismatch instead of a crash.
std::string TextOf(GameWorld& g, const std::string& row, const char* name) {
  eng::SceneObject* r = g.Below(Shown()->object(), row);
  eng::SceneObject* t = r ? g.Below(*r, name) : nullptr;
  return t && t->activeInHierarchy() ? t->Get<eng::Text>()->text() : "<hidden>";
}

// An object that does not exist counts as inactive, so a check for false holds whether the screen
// hides a control or never makes it.
bool Active(GameWorld& g, const std::string& name) {
  eng::SceneObject* o = g.Below(Shown()->object(), name);
  return o && o->activeInHierarchy();
}

// Scores rise with i while the screen lists the best first, so the order is reversed. With four
// runs, i = 4 is Run0, i = 3 is Run1 and has no replay, i = 2 is Run2 and the daily one, and i = 1
// falls to the second page.
void KeepRuns(eng::Prefs& prefs, int count) {
  for (int i = 1; i <= count; ++i) {
    BestRun r;
    r.score = i * 100;
    r.coins = i;
    r.utcSeconds = 1799020800 + i * 60;  // 4 Jan 2027 00:01 UTC on
    r.track = i == 2 ? BestRunTrack::Daily : BestRunTrack::Normal;
    r.seed = 40 + static_cast<uint64_t>(i);
    r.fromFrame = i * 10;
    BestRuns::Keep(prefs, r, i == 3 ? "" : "payload" + std::to_string(i));
  }
}

TEST(BestRunsScreenTest, AnEmptyListSaysWhatWillBeThereAndBothWaysOutWork) {
  GameWorld g;
  g.Seconds(0.5);
  ASSERT_TRUE(g.Press("Best")) << "the best score opens the best runs";
  g.Seconds(0.2);
  ASSERT_EQ(Screen(), ScreenState::BestRuns);
  EXPECT_TRUE(Active(g, "Empty"));
  EXPECT_FALSE(Active(g, "Run0"));
  g.world().input().FeedBackKey();
  g.Seconds(0.2);
  EXPECT_EQ(Screen(), ScreenState::MainMenu) << "the back key closes it, and only it";
  ASSERT_TRUE(g.Press("Best"));
  g.Seconds(0.2);
  ASSERT_TRUE(g.Press(BestRunsScreen::kBackOp));
  g.Seconds(0.2);
  EXPECT_EQ(Screen(), ScreenState::MainMenu);
}

TEST(BestRunsScreenTest, RowsShowEachRunAndWatchOrShareItsReplay) {
  GameWorld g;
  FakeReplays replays;
  FakeSharing sharing;
  g.world().services().replays = &replays;
  g.world().services().sharing = &sharing;
  KeepRuns(g.prefs(), 4);
  g.Seconds(0.5);
  ASSERT_TRUE(g.Press("Best"));
  g.Seconds(0.2);
  EXPECT_FALSE(Active(g, "Empty"));
  EXPECT_EQ(TextOf(g, "Run0", "Score"), "1.  400");
  EXPECT_EQ(TextOf(g, "Run0", "Coins"), "4 coins");
  // Run0 is i = 4: four minutes past midnight, and seed 40 + 4 = 44.
  EXPECT_EQ(TextOf(g, "Run0", "When"), "4 Jan 2027 00:04, Endless run");
  EXPECT_EQ(TextOf(g, "Run0", "Track"), "Seed 44");
  EXPECT_EQ(TextOf(g, "Run2", "When"), "4 Jan 2027 00:02, Daily run");
  // The third best kept no replay: it says so instead of offering one.
  EXPECT_EQ(TextOf(g, "Run1", "NoReplay"), "No replay was kept of this run");
  EXPECT_FALSE(Active(g, std::string(BestRunsScreen::kWatchOp) + "1"));

  ASSERT_TRUE(g.Press(std::string(BestRunsScreen::kWatchOp) + "0"));
  EXPECT_EQ(replays.watched, "payload4");
  // The watch starts at the run's own first frame, 4 * 10 = 40, not at 0.
  EXPECT_EQ(replays.from, 40);
  ASSERT_TRUE(g.Press(std::string(BestRunsScreen::kShareOp) + "2"));
  EXPECT_EQ(sharing.shared, "payload2");

  // The fourth run is on the second page; a watch the platform cannot do says so.
  ASSERT_TRUE(g.Press(std::string(BestRunsScreen::kPageOp) + "1"));
  // The row names start again at Run0 on each page, but the rank in the text runs on: three rows
  // fill page one, so this is number 4.
  EXPECT_EQ(TextOf(g, "Run0", "Score"), "4.  100");
  EXPECT_FALSE(Active(g, "Run1"));
  EXPECT_FALSE(Active(g, std::string(BestRunsScreen::kPageOp) + "2")) << "no tab for an empty page";
  replays.canWatch = false;
  // The number after the watch name is the row on the page, not the place in the whole list, so
  // "0" here means the fourth run.
  ASSERT_TRUE(g.Press(std::string(BestRunsScreen::kWatchOp) + "0"));
  eng::SceneObject* status = g.Below(Shown()->object(), "Status");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Get<eng::Text>()->text(), "This run cannot be watched here.");
  EXPECT_EQ(Screen(), ScreenState::BestRuns) << "a failed watch stays on the list";
}

TEST(BestRunsScreenTest, DatesReadAsTheLocalCalendar) {
  struct Case {
    int64_t utc;
    int32_t offset;
    const char* shown;
  };
  // The offset is in seconds and is added before the date is worked out: 3600 moves midnight to
  // 01:00, while -60 falls back over midnight into the day before. The other two rows are the
  // epoch itself and a leap day in a century year.
  const Case cases[] = {
      {0, 0, "1 Jan 1970 00:00"},
      {1799020800, 3600, "4 Jan 2027 01:00"},
      {951782400, 0, "29 Feb 2000 00:00"},
      {1799020800, -60, "3 Jan 2027 23:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(BestRunsScreen::WhenText(c.utc, c.offset), c.shown) << c.utc;
}

}  // namespace

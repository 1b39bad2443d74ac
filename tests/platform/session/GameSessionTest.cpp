/*
 * Drives a whole GameSession in memory, with no window and no save file. Time goes in either
 * through Advance, which turns real seconds into fixed frames, or through Step, which runs one
 * frame; keys go in through PressKey and take effect in the steps that follow. What came of it is
 * read back from GameSnapshot, the session's own counters and the visible buttons.
 */
#include "platform/session/GameSession.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameSnapshot.h"
#include "game/menus/MainMenuScreen.h"

namespace {

using platform::GameSession;

// Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value; a
// session that failed to open comes back null after the failure is reported.
std::unique_ptr<GameSession> OpenQuickStart() {
  platform::ShellOptions options;
  options.quickStart = true;
  std::string err;
  platform::SessionPlatform memoryOnly;  // no save file, no services
  auto session = GameSession::Open(options, err, /*echoLog=*/false, memoryOnly, /*consoleLog=*/false);
  EXPECT_TRUE(session) << err;
  return session;
}

// In frames: 0.5 waits, 0.6 more makes 1.1, so one step runs and 0.1 stays; 3 more give three
// steps. Ten seconds are worth 600 frames but stop at the cap, and had the rest been kept, the
// last half frame would have run steps too. The total is 1 + 3 plus the cap.
TEST(GameSessionTest, RealTimeBecomesFixedFramesWithABoundedCatchUp) {
  auto session = OpenQuickStart();
  EXPECT_EQ(session->Advance(0.5 / 60), 0) << "half a frame waits";
  EXPECT_EQ(session->Advance(0.6 / 60), 1) << "the two halves make a frame";
  EXPECT_EQ(session->Advance(3.0 / 60), 3);
  EXPECT_EQ(session->Advance(10.0), GameSession::kMaxStepsPerAdvance) << "a stall catches up a little";
  EXPECT_EQ(session->Advance(0.5 / 60), 0) << "and drops the rest of its backlog";
  EXPECT_EQ(session->frame(), 4 + GameSession::kMaxStepsPerAdvance);
}

TEST(GameSessionTest, OutOfFocusTheGamePausesFallsSilentAndCatchesNothingUp) {
  auto session = OpenQuickStart();
  // Every call is kept, so a second blur that reported silence again would show as an extra true.
  std::vector<bool> silenced;
  session->onSilenced = [&](bool s) { silenced.push_back(s); };
  // Leaves 0.9 of a frame waiting. Kept over the blur, it would make 1.4 with the half frame after
  // the return, and a step would run.
  session->Advance(0.9 / 60);
  session->SetFocused(false);
  session->SetFocused(false);  // a blur after a hide changes nothing more
  EXPECT_EQ(session->Advance(30.0), 0);
  session->SetFocused(true);
  EXPECT_EQ(session->Advance(0.5 / 60), 0) << "the time before the blur is not caught up either";
  EXPECT_EQ(silenced, (std::vector<bool>{true, false}));
}

TEST(GameSessionTest, AKeyIsTheGestureItStandsForAndTheSnapshotSeesItsEffect) {
  auto session = OpenQuickStart();
  for (int i = 0; i < 120; ++i) session->Step();
  ASSERT_EQ(GameSnapshot::Take().runState, "Playing");
  const int lane = GameSnapshot::Take().lane;
  EXPECT_TRUE(session->PressKey("ArrowLeft"));
  // The false result tells a key the game has no use for from one it took.
  EXPECT_FALSE(session->PressKey("F5"));
  for (int i = 0; i < 30; ++i) session->Step();
  // Lanes count down towards the left; the 30 steps give the runner half a second to change over.
  EXPECT_EQ(GameSnapshot::Take().lane, lane - 1);
  std::string json;
  GameSnapshot::Take().AppendJsonFields(json);
  EXPECT_NE(json.find("\"runState\":\"Playing\""), std::string::npos) << json;
}

// Keys pressed faster than the game answers them act in the order they were pressed: Enter on
// PLAY then Escape at once presses PLAY and then declines the offer that PLAY brings, where the
// Escape used to act first and open the exit question, which took the tap.
TEST(GameSessionTest, KeysPressedTogetherActInTheOrderTheyWerePressed) {
  // The storage is shared with the lambda below, so each backend it makes sees these same values.
  auto storage = std::make_shared<eng::MemoryPrefsBackend::Storage>();
  (*storage)["GDRPEnable"] = eng::PrefValue::Int(1);
  (*storage)["ConsentValue"] = eng::PrefValue::Int(2);
  (*storage)["Tutorial"] = eng::PrefValue::Int(1);
  platform::SessionPlatform returning;
  returning.openSaves = [storage](const platform::ShellOptions&, std::string& where, std::string&) {
    where = "memory";
    return std::make_unique<eng::MemoryPrefsBackend>(storage);
  };
  platform::ShellOptions options;
  options.seed = 3;
  options.adsFill = "nofill";
  std::string err;
  auto session = GameSession::Open(options, err, /*echoLog=*/false, returning, /*consoleLog=*/false);
  ASSERT_TRUE(session) << err;
  session->SetScreenSize(390, 844);
  // The bound of 3000 steps, 50 game seconds, makes a start that never reaches the menu fail at
  // the next line instead of hanging.
  for (int i = 0; i < 3000 && GameSnapshot::Take().screen != "MainMenu"; ++i) session->Step();
  ASSERT_EQ(GameSnapshot::Take().screen, "MainMenu");
  for (int i = 0; i < 30; ++i) session->Step();
  // The session gives only the id of the focused control, so its name is looked up among the
  // visible buttons. With no focus, or a control that is not visible, the name is empty and
  // matches no button wanted here.
  const auto focusedName = [&] {
    const eng::ComponentId id = session->focusedControl();
    std::vector<eng::ButtonInfo> buttons;
    session->world().ui().CollectVisibleButtons(buttons);
    for (const auto& b : buttons)
      if (id && b.button == id) return b.name;
    return std::string();
  };
  // Tabs until PLAY has the focus rather than a fixed number of times, so the order of the menu's
  // buttons may change. The steps let each Tab act before the focus is read again.
  for (int i = 0; i < 40 && focusedName() != MainMenuScreen::kPlayButtonClicked; ++i) {
    session->PressKey("Tab");
    session->Step();
    session->Step();
  }
  ASSERT_EQ(focusedName(), MainMenuScreen::kPlayButtonClicked);

  // No step may come between these two keys: both must be waiting when the next frame starts.
  EXPECT_TRUE(session->PressKey("Enter"));
  EXPECT_TRUE(session->PressKey("Escape"));
  bool askedToQuit = false;
  for (int i = 0; i < 300 && !GameSnapshot::RunBeingPlayed(); ++i) {
    session->Step();
    // Looked at after every step, since a question that opened and closed again would be gone by
    // the end.
    askedToQuit = askedToQuit || GameSnapshot::Take().screen == "ExitPopUp";
  }
  EXPECT_FALSE(askedToQuit);
  EXPECT_TRUE(GameSnapshot::RunBeingPlayed()) << GameSnapshot::Take().screen;
}

}  // namespace

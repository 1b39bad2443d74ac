#include "platform/session/GameSession.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/flow/GameSnapshot.h"

namespace {

using platform::GameSession;

std::unique_ptr<GameSession> OpenQuickStart() {
  platform::ShellOptions options;
  options.quickStart = true;
  std::string err;
  platform::SessionPlatform memoryOnly;  // no save file, no services
  auto session = GameSession::Open(options, err, /*echoLog=*/false, memoryOnly, /*consoleLog=*/false);
  EXPECT_TRUE(session) << err;
  return session;
}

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
  std::vector<bool> silenced;
  session->onSilenced = [&](bool s) { silenced.push_back(s); };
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
  EXPECT_FALSE(session->PressKey("F5"));
  for (int i = 0; i < 30; ++i) session->Step();
  EXPECT_EQ(GameSnapshot::Take().lane, lane - 1);
  std::string json;
  GameSnapshot::Take().AppendJsonFields(json);
  EXPECT_NE(json.find("\"runState\":\"Playing\""), std::string::npos) << json;
}

}  // namespace

// How long a shared run's link is: a run played through swipes for three and for ten minutes,
// recorded as the shell records a player's touches, then packed into a link.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameVersion.h"
#include "platform/session/ReplayLink.h"
#include "platform/session/ReplayRecorder.h"

namespace {

// The autopilot is switched off and driven between frames, so its swipes reach the recorder as a
// player's would (what the game feeds itself inside a frame is not recorded).
std::string LinkOfPilotedRun(uint64_t seed, int seconds, size_t& events) {
  eng::World world(eng::WorldConfig{.seed = seed});
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  Autopilot* pilot = Autopilot::instance();
  EXPECT_NE(pilot, nullptr);
  if (!pilot) return {};
  pilot->SetEnabled(false);
  platform::Replay header;
  header.gameVersion = kGameVersion;
  header.seed = seed;
  header.settingsDigest = "0123456789abcdef";
  header.quickStart = true;
  for (const auto& [key, v] : world.prefs().Entries()) header.prefs.emplace_back(key, v);
  platform::ReplayRecorder recorder(header);
  world.input().SetListener(&recorder);
  const int64_t frames = int64_t{seconds} * 60;
  for (int64_t f = 0; f < frames; ++f) {
    recorder.SetFrame(f);
    if (f % 60 == 0) recorder.SampleClock(1799046000 + f / 60, 0);  // a clock reading every second, as in a window
    pilot->Drive();
    world.Step(1.0 / 60);
  }
  recorder.End(frames);
  world.input().SetListener(nullptr);
  std::string error;
  const std::optional<platform::Replay> replay = platform::Replay::Parse(recorder.text(), error);
  EXPECT_TRUE(replay) << error;
  if (!replay) return {};
  events = replay->events.size();
  const std::string link = platform::ReplayLink::Link("https://vantreldash.example/play/", *replay);
  const std::optional<platform::Replay> back = platform::ReplayLink::Parse(link, error);
  EXPECT_TRUE(back) << error;
  if (back) {
    EXPECT_EQ(back->events.size(), events);
  }
  std::printf("%d s of play, %zu events, %zu bytes of replay file: link of %zu characters\n", seconds, events,
              recorder.text().size(), link.size());
  return link;
}

}  // namespace

TEST(ReplayLinkSizeTest, AThreeMinuteRunFitsInTwoThousandCharacters) {
  size_t events = 0;
  const std::string link = LinkOfPilotedRun(4, 180, events);
  EXPECT_GT(events, 300u) << "the run is played by swipes";
  EXPECT_LE(link.size(), 2000u);
}

TEST(ReplayLinkSizeTest, ATenMinuteRunStaysUnderEightThousandCharacters) {
  size_t events = 0;
  const std::string link = LinkOfPilotedRun(4, 600, events);
  EXPECT_GT(events, 1000u);
  EXPECT_LT(link.size(), 8000u);
}

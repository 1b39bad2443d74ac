/*
 * Plays a seeded run in a fresh world and records the swipes that steer it. The recorder listens
 * to the world's input while the pilot is driven by hand, once before each step. The header takes
 * the seed and the prefs as they stand after the quick start.
 */
#include "support/PilotedRun.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/scenes/GameContent.h"
#include "game/settings/GameVersion.h"
#include "platform/session/ReplayRecorder.h"

namespace testsupport {

std::string PilotedRunReplay(uint64_t seed, int seconds) {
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
    // Set before the pilot moves, so its swipes are recorded under this frame.
    recorder.SetFrame(f);
    if (f % 60 == 0) recorder.SampleClock(1799046000 + f / 60, 0);  // a clock reading every second, as in a window
    pilot->Drive();
    world.Step(1.0 / 60);
  }
  recorder.End(frames);
  // The recorder is destroyed before the world, which must not keep a pointer to it.
  world.input().SetListener(nullptr);
  return recorder.text();
}

}  // namespace testsupport

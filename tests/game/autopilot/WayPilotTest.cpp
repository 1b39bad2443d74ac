// The autopilot plays by the way search that proves the track fair: on the way down from a
// flight, where it can neither jump nor roll, it changes lane in time; and long seeded sessions
// that crashed with the planner alone now run through.
#include <gtest/gtest.h>

#include "fairness/lib/PilotSession.h"
#include "fairness/lib/QuickRun.h"
#include "game/autopilot/Autopilot.h"
#include "game/flow/GameManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/settings/GameSettings.h"
#include "game/track/LandingCheck.h"

using fairness::QuickRun;
using pilot::Kind;

namespace {

// Flies in the middle lane, then ends the flight with a large barricade where she comes down
// and a train alongside in the left lane; true when the run got past without a crash. The lane
// she ends in goes to `lane`.
bool ComeDown(bool autopilotOn, int& lane) {
  QuickRun run({4, true, true});
  Autopilot::instance()->SetEnabled(autopilotOn);
  run.Step(60);
  PlayerScript* runner = PlayerScript::instance();
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (!runner || !powers || runner->currentLane != 1) return false;
  powers->EnableJetPack();
  run.Step(90);
  const eng::Vec3 at = runner->object().position();
  const double down =
      track::LandingStretch(at.y, runner->moveDirection.y, runner->moveDirection.z, Settings().runnerGravity) -
      track::kLandingRoom;
  run.Place({Kind::LargeBar, 1, at.z + down - 3});
  run.Place({Kind::Train, 0, at.z + down - 30});
  powers->DisableJetPack();
  if (!powers->isJetPackJustTurnedOff) return false;
  for (int i = 0; i < 60 * 3 && !run.crashed(); ++i) run.Step();
  lane = runner->currentLane;
  return !run.crashed() && runner->object().position().z > at.z + down;
}

}  // namespace

TEST(WayPilotTest, ComingDownFromAFlightItChangesLaneAwayFromABarricadeItCouldNotPass) {
  // On the way down she can neither roll nor jump: staying in the middle lane ends the run; a
  // lane change made while she is still high gets her onto the train's roof or into the open
  // right lane.
  int lane = -1;
  EXPECT_FALSE(ComeDown(false, lane));
  EXPECT_TRUE(ComeDown(true, lane));
  EXPECT_NE(lane, 1);
}

TEST(WayPilotTest, SeededSessionsThatCrashedWithThePlannerAloneRunThroughWithoutARevive) {
  // Each crashed after a flight, coming down onto a barricade, before the autopilot planned with
  // the way search (seed, session seconds just past that crash).
  struct Session {
    uint64_t seed;
    double seconds;
  };
  for (const Session& s : {Session{5, 125}, Session{12, 575}}) {
    const fairness::SessionResult r = fairness::RunPilotSession(s.seed, s.seconds);
    EXPECT_TRUE(r.crashes.empty()) << "seed " << s.seed << ": crashed at " << r.crashes.front().seconds << " s, "
                                   << r.crashes.front().block << ", " << r.crashes.front().cause;
    EXPECT_EQ(r.runs, 1) << "seed " << s.seed;
  }
}

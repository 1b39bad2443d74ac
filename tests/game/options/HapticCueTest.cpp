// Vibration: a short pulse at a crash, a pickup and a Vantrel save while the setting is on, off by
// default where the device has no motor.
#include "game/options/HapticCue.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/player/RunnerTestRig.h"

using namespace eng;

namespace {

// Stands in for the device's motor and records the length of each pulse, in order. The second
// argument of Pulse is ignored, so the tests say nothing about it.
class FakeMotor : public Haptics {
 public:
  bool present = true;
  std::vector<float> pulses;  // seconds of each
  bool Available() const override { return present; }
  void Pulse(float seconds, float) override { pulses.push_back(seconds); }
};

TEST(HapticCueTest, OnByDefaultOnlyWhereThereIsAMotorAndThePlayersChoiceHolds) {
  RunnerTestRig t;
  FakeMotor motor;
  // No haptics service has been set yet; the setting must read as off without one.
  EXPECT_FALSE(player_options::Haptics()) << "no motor";
  t.world.services().haptics = &motor;
  motor.present = false;
  EXPECT_FALSE(player_options::Haptics());
  // The default is worked out at each reading and not stored, so it turns on as soon as a motor is
  // present. A stored choice then wins over it.
  motor.present = true;
  EXPECT_TRUE(player_options::Haptics());
  EXPECT_FALSE(t.world.prefs().HasKey(option_keys::kHaptics)) << "the default is not written";
  player_options::SetHaptics(false);
  EXPECT_FALSE(player_options::Haptics());
  // The motor is declared after the rig and so is destroyed first; the pointer is cleared while
  // both still exist.
  t.world.services().haptics = nullptr;
}

TEST(HapticCueTest, ACrashAPickupAndAVantrelSaveEachPulseWhileTheSettingIsOn) {
  RunnerTestRig t;
  FakeMotor motor;
  t.world.services().haptics = &motor;

  t.Touch("MagnetPower");
  t.Touch("alphabet");
  // A power and a letter both count as pickups, one pulse each.
  ASSERT_EQ(motor.pulses.size(), 2u);
  EXPECT_FLOAT_EQ(motor.pulses[0], haptic_cue::kPickupSeconds);
  t.Touch("Coin");
  EXPECT_EQ(motor.pulses.size(), 2u) << "coins come too often to buzz";

  // With this power on, hitting a train is a save and not a crash. It is switched off again below,
  // so that the second train gives the crash pulse.
  t.powers().isVantrelRunPower = true;
  t.Touch("Train");
  ASSERT_EQ(motor.pulses.size(), 3u);
  EXPECT_FLOAT_EQ(motor.pulses[2], haptic_cue::kSaveSeconds);
  t.powers().isVantrelRunPower = false;
  t.Seconds(3);  // past the grace after the save

  player_options::SetHaptics(false);
  // A pickup that would pulse with the setting on, so the unchanged count shows the setting at
  // work.
  t.Touch("DoubleCoin");
  EXPECT_EQ(motor.pulses.size(), 3u) << "off: nothing";
  player_options::SetHaptics(true);
  t.Touch("Train");
  ASSERT_EQ(motor.pulses.size(), 4u);
  EXPECT_FLOAT_EQ(motor.pulses[3], haptic_cue::kCrashSeconds);
  t.world.services().haptics = nullptr;
}

}  // namespace

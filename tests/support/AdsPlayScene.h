#pragma once
// The play scene with the test ad network, the data-use question answered: every ad loads in
// 0.5 s and a video lasts 5 s, so the game's ads are real ones that load, show full-screen and pay
// through the ad manager as on a phone. The run state the game keeps in statics is reset around
// each test.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "platform/services/TestAdNetwork.h"

namespace testsupport {

class AdsPlaySceneTest : public ::testing::Test {
 protected:
  explicit AdsPlaySceneTest(uint64_t seed);
  // Loads the scene and steps a second, for the ads to load.
  void SetUp() override;
  void TearDown() override;
  void Seconds(double s);
  bool Press(const char* name);

  eng::LogCapture log;
  platform::TestAdNetwork net;
  eng::Services services;
  eng::World world;

 private:
  eng::WorldConfig Config(uint64_t seed);
};

}  // namespace testsupport

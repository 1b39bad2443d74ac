// A player's session never shows a screen that is mostly one flat colour (the inside or the roof
// of a train, the face of a sign, an empty panel): frames of a seeded autopilot session on a
// 390x844 phone, with jetpack flights, crashes, revives and play again, drawn as the desktop shell
// draws them. With VD_SHOT_DIR set, the flattest frame is kept as a PNG to look at.
#ifdef VD_HAVE_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/autopilot/QuickStart.h"
#include "game/autopilot/RunRecorder.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "support/OffscreenFrame.h"
#include "support/SessionStirrer.h"

using namespace eng;

namespace {

constexpr int kW = 390, kH = 844;
constexpr double kMostOfOneColour = 1.0 / 3;

// The share of the frame's pixels that have its commonest colour.
double FlattestShare(const std::vector<uint8_t>& rgba, std::unordered_map<uint32_t, int>& counts) {
  counts.clear();
  int best = 0;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const uint32_t c = uint32_t{rgba[i]} << 16 | uint32_t{rgba[i + 1]} << 8 | rgba[i + 2];
    best = std::max(best, ++counts[c]);
  }
  return rgba.empty() ? 0 : best / (rgba.size() / 4.0);
}

TEST(FlatColourTest, NoFrameOfAnAutopilotSessionIsMostlyOneFlatColour) {
  testsupport::OffscreenFrame frame(kW, kH);
  if (!frame.ready()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
  MyGame::gameState = MyGame::GameState::None;
  World world(WorldConfig{.seed = 7});
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  std::vector<uint8_t> pixels;
  std::unordered_map<uint32_t, int> counts;
  double flattest = 0;
  int drawn = 0;
  for (int f = 0; f < 120 * 60; ++f) {
    testsupport::StirAutopilotSession(f);
    world.Step(1.0 / 60);
    if (f % 12 != 0) continue;  // five frames a second
    // What the camera shows, behind any screen; and the whole frame while the run is in front
    // (the screens over it are panels of their own, read by the readability walk).
    GameManager* gm = GameManager::Instance();
    const bool running = gm && gm->currentState == ScreenState::HUDController;
    // The high-score screen has the camera draw none of the world.
    Camera* cam = Camera::Main(world);
    const bool onTrack = (MyGame::gameState == MyGame::GameState::Playing || MyGame::gameState == MyGame::GameState::GameOver) &&
                         cam && cam->cullingMask == kAllLayers;
    for (bool whole : {false, true}) {
      if (whole ? !running : !onTrack) continue;
      if (whole)
        frame.Draw(world);
      else
        frame.DrawWorldOnly(world);
      frame.ReadPixels(pixels);
      ++drawn;
      const double share = FlattestShare(pixels, counts);
      EXPECT_LE(share, kMostOfOneColour) << "frame " << f << (whole ? ", the whole screen" : ", the camera's view");
      if (share > flattest) {
        flattest = share;
        frame.Keep("flattest-frame.png");
      }
    }
  }
  RunRecorder* rec = RunRecorder::instance();
  ASSERT_NE(rec, nullptr);
  EXPECT_GT(rec->revives(), 0);
  std::cout << drawn << " frames, flattest " << flattest << "; " << rec->SummaryLine() << "\n";
  world.Shutdown();
  MyGame::gameState = MyGame::GameState::None;
}

}  // namespace
#endif

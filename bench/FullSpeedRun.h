#pragma once
// A run at full speed for the frame benchmarks: quick-started and played by the autopilot past the
// third speed step (a crash ends the run, so the seed is one that gets through). The autopilot is
// switched off and driven between frames by the caller, so a frame measures the game alone.
#include <string>

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

struct FullSpeedRun {
  FullSpeedRun() : world(eng::WorldConfig{.seed = 2}) {
    RegisterGame(world);
    autopilot::AddSessionObjects(world, true);
    autopilot::QuickStart(world);
    for (int i = 0; i < 60 * 240; ++i) world.Step(kFrame);
    pilot = Autopilot::instance();
    if (pilot) pilot->SetEnabled(false);
  }
  void Pilot() {
    if (pilot) pilot->Drive();
  }
  bool running() const { return MyGame::gameState == MyGame::GameState::Playing; }
  std::string Label() const {
    const PlayerScript* runner = PlayerScript::instance();
    return std::string(running() ? "running" : "crashed") + " at " +
           std::to_string(runner ? static_cast<int>(runner->speed) : 0) + " units/s, " +
           std::to_string(world.ObjectCount()) + " objects";
  }

  eng::World world;
  Autopilot* pilot = nullptr;
};

}  // namespace bench

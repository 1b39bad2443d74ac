#include "game/autopilot/QuickStart.h"

#include "engine/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/RunRecorder.h"
#include "game/flow/RunCarryOver.h"
#include "game/scenes/GameContent.h"

namespace autopilot {

void QuickStart(eng::World& world) {
  world.LoadSceneNow(kGamePlayScene);
  // The scene's objects have run Init, none has begun: the run coordinator reads the flag at Begin.
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->checkFromGameOver = true;
}

void AddSessionObjects(eng::World& world, bool withAutopilot) {
  auto& o = world.Create("Session");
  world.KeepAlive(o.id());
  o.Add<RunRecorder>();
  if (withAutopilot) o.Add<Autopilot>();
}

}  // namespace autopilot

#include "game/player/RunnerRecovery.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunFeedback.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerBlink.h"
#include "game/settings/GameSettings.h"
#include "game/track/ClearAhead.h"

namespace runner_recovery {
namespace {
constexpr double kBehind = 1.5;  // units behind her feet that still count: she may be half through a barricade
constexpr eng::Color kClearedColor = eng::Color::Rgb(0xFFFFFF);
constexpr double kBurstHeight = 3;  // above the ground, where the cleared face was seen
}  // namespace

void ClearTheWay() {
  PlayerScript* runner = PlayerScript::instance();
  GameManager* gm = GameManager::Instance();
  if (!runner || !gm) return;
  const eng::Vec3 at = runner->object().position();
  const int lane = std::clamp(runner->currentLane, 0, 2);
  track::ClearCorridor c;
  c.fromX = at.x;
  c.toX = gm->lanePositions[static_cast<size_t>(lane)];
  c.fromZ = at.z - kBehind;
  c.toZ = at.z + std::max(0.0, Settings().reviveClearDistance);
  c.feetY = at.y;
  c.atZ = at.z;
  eng::Vec3 nearest;
  if (track::ClearAhead(c, &nearest) > 0)
    if (RunFeedback* fx = RunFeedback::Instance()) fx->Power({nearest.x, kBurstHeight, nearest.z}, kClearedColor);
  if (RunnerBlink* blink = RunnerBlink::Instance()) blink->Start();
}

}  // namespace runner_recovery

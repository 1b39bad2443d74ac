#pragma once

// What a revive (coins or video) and a Vantrel save do to the track around the runner: the
// obstacle she hit and those ahead of her in her lane, up to the reviveClearDistance setting,
// vanish with a burst, and she blinks while her grace lasts. Safe without a runner or a track.
namespace runner_recovery {

void ClearTheWay();

}  // namespace runner_recovery

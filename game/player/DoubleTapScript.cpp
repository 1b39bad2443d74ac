/*
 * Times the touch and, after a short one ends, starts a delayed check of its tap count. Tick and
 * the waiting sequence share the touch field, so the check sees the newest record read, which may
 * be a later tap's.
 */
#include "game/player/DoubleTapScript.h"

#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"

void DoubleTapScript::Tick() {
  const eng::Input& in = world().input();
  if (in.touchCount() == 0) {
    // The time restarts only once no finger is left on the screen.
    touchDuration = 0;
    return;
  }
  touchDuration += static_cast<float>(world().time().delta);
  touch = in.GetTouch(0);
  if (touch.phase == eng::TouchPhase::Ended && touchDuration < kMaxTapSeconds) StartSequence(DoubleTap());
}

eng::Sequence DoubleTapScript::DoubleTap() {
  co_await eng::WaitSeconds(kMaxTapSeconds);
  if (touch.tapCount == 2) {
    PlayerPowerManager* powers = PlayerPowerManager::instance();
    bool vantrelOn = powers && powers->isVantrelRunPower;
    if (!vantrelOn && MyGame::gameState != MyGame::GameState::GameOver)
      if (GameManager* gm = GameManager::Instance()) gm->VantrelActiveOnDoubleTap();
    // The other pending checks of this burst are answered by this one.
    StopAllSequences();
  }
}

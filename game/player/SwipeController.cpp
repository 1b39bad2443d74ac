/*
 * Follows a single finger from its first contact and calls the runner's swipe methods directly,
 * without SwipeControl or the tutorial. Travel is tested before the touch phase, so the movement
 * in the finger's last frame still counts.
 */
#include "game/player/SwipeController.h"

#include <cmath>

#include "game/player/PlayerScript.h"

void SwipeController::Tick() {
  const eng::Input& in = world().input();
  if (in.touchCount() != 1) return;
  const eng::Touch& t = in.GetTouch(0);
  if (m_IsSwiping) {
    float width = static_cast<float>(in.screenWidth() > 0 ? in.screenWidth() : 1);
    // Both axes are divided by the width, so on a 1080 pixel wide screen any direction needs more
    // than 21.6 pixels.
    eng::Vec2 d = (t.position - m_StartingTouch) * (1.0f / width);
    if (d.Length() > kMinTravel) {
      if (PlayerScript* runner = PlayerScript::instance()) {
        if (std::fabs(d.y) > std::fabs(d.x)) {
          if (d.y < 0) runner->DownSwiped(); else runner->UpSwiped();
        } else {
          if (d.x < 0) runner->LeftSwiped(); else runner->RightSwiped();
        }
      }
      m_IsSwiping = false;
    }
  }
  if (t.phase == eng::TouchPhase::Began) {
    m_StartingTouch = t.position;
    m_IsSwiping = true;
  } else if (t.phase == eng::TouchPhase::Ended) {
    m_IsSwiping = false;
  }
}

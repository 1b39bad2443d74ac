/*
 * Turns a one-finger stroke into a single runner move. Tick notes where the touch began, compares
 * later positions with it, and on the first frame past the threshold sends the move and stops
 * following the stroke.
 */
#include "game/player/SwipeController.h"

#include <cmath>

#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/options/PlayerOptions.h"
#include "game/player/SwipeControl.h"

namespace {

bool Chosen() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->currentState == ScreenState::HUDController && MyGame::gameState == MyGame::GameState::Playing &&
         player_options::InstantSwipes();
}

}  // namespace

void SwipeController::Tick() {
  const eng::Input& in = world().input();
  if (in.touchCount() != 1) return;
  const eng::Touch& t = in.GetTouch(0);
  if (onlyWhenChosen && t.phase == eng::TouchPhase::Began && !Chosen()) {
    m_IsSwiping = false;  // a stroke that began off the run is not followed
    return;
  }
  if (m_IsSwiping) {
    float width = static_cast<float>(in.screenWidth() > 0 ? in.screenWidth() : 1);
    // Both axes are divided by the width, so a stroke must be equally long up or across: at 1000
    // pixels wide, 0.02 means more than 20 pixels.
    eng::Vec2 d = (t.position - m_StartingTouch) * (1.0f / width);
    const float travel = onlyWhenChosen ? kMinTravel * player_options::SwipeTravelScale() : kMinTravel;
    if (d.Length() > travel) {
      SwipeDirection dir;
      if (std::fabs(d.y) > std::fabs(d.x))
        dir = d.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
      else
        dir = d.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
      SwipeControl* control = onlyWhenChosen ? GetComponent<SwipeControl>() : nullptr;
      // Chosen is asked again because the run may have stopped since the touch began; the stroke
      // is then dropped.
      if (control && Chosen()) {
        control->Swiped(dir);
      } else if (!onlyWhenChosen) {
        SwipeControl::MoveRunner(dir);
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

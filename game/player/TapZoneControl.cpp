/*
 * Turns taps into runner moves, and a second finger into a double-tap power request. Tick
 * remembers a press that missed the UI and acts on its release, passing the zone of the press to
 * Move, which prefers the SwipeControl on the same object. The same Tick starts the overlay
 * sequence when the zones still have to be shown.
 */
#include "game/player/TapZoneControl.h"

#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/SwipeControl.h"

namespace {

bool RunPlayed() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->currentState == ScreenState::HUDController && MyGame::gameState == MyGame::GameState::Playing;
}

}  // namespace

SwipeDirection TapZoneControl::ZoneOf(eng::Vec2 pos, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // On a 900 x 1600 screen x below 300 is Left and above 600 is Right; between them y above 800 is
  // Up, and exactly 800 is Down.
  if (pos.x < w / 3) return SwipeDirection::Left;
  if (pos.x > w * 2 / 3) return SwipeDirection::Right;
  return pos.y > h / 2 ? SwipeDirection::Up : SwipeDirection::Down;
}

void TapZoneControl::Disabled() {
  pressed_ = false;
  overlayChecked_ = false;
  if (eng::SceneObject* o = overlay.get()) o->SetActive(false);  // its sequence stops with this
}

void TapZoneControl::Tick() {
  if (!RunPlayed()) {
    // A press made before the run stopped must not turn into a move when it is released after play
    // resumes.
    pressed_ = false;
    return;
  }
  if (!overlayChecked_) {
    overlayChecked_ = true;
    if (player_options::TapZones() && !player_options::TapZonesShown()) StartSequence(ShowOverlay());
  }
  const eng::Input& in = world().input();
  const bool twoFingers = in.touchCount() >= 2;
  if (!in.GetPointerDown() && !in.GetPointerUp() && !twoFingers) return;
  if (!player_options::TapZones()) return;

  if (twoFingers) {
    bool secondBegan = false;
    // Only a touch that began this frame counts, so a second finger held down asks for the power
    // once.
    for (int i = 0; i < in.touchCount(); ++i)
      if (in.GetTouch(i).fingerId != 0 && in.GetTouch(i).phase == eng::TouchPhase::Began) secondBegan = true;
    if (secondBegan) {
      pressed_ = false;  // the first finger's tap is part of this
      PlayerPowerManager* powers = PlayerPowerManager::instance();
      if (!(powers && powers->isVantrelRunPower))
        if (GameManager* gm = GameManager::Instance()) gm->VantrelActiveOnDoubleTap();
      return;
    }
  }
  if (in.GetPointerDown()) {
    pressed_ = !world().ui().IsOverUi(in.pointerPosition());
    pressPos_ = in.pointerPosition();
  } else if (in.GetPointerUp() && pressed_) {
    pressed_ = false;
    // The zone comes from where the finger went down; a release MinSwipePixels or more away is no
    // tap.
    if (eng::Vec2::Distance(pressPos_, in.pointerPosition()) < SwipeControl::MinSwipePixels())
      Move(ZoneOf(pressPos_, in.screenWidth(), in.screenHeight()));
  }
}

void TapZoneControl::Move(SwipeDirection d) {
  if (SwipeControl* swipes = GetComponent<SwipeControl>()) {
    swipes->Swiped(d);
    return;
  }
  SwipeControl::MoveRunner(d);
}

eng::Sequence TapZoneControl::ShowOverlay() {
  player_options::SetTapZonesShown();  // once, however the run ends
  if (eng::SceneObject* o = overlay.get()) o->SetActive(true);
  co_await eng::WaitSeconds(kOverlaySeconds);
  if (eng::SceneObject* o = overlay.get()) o->SetActive(false);
}

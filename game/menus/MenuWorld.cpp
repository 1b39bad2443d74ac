#include "game/menus/MenuWorld.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/options/PlayerOptions.h"

void MenuWorld::Begin() {
  if (eng::SceneObject* cam = camera.get()) {
    cameraPosition_ = cam->position();
    cameraRotation_ = cam->rotation();
  }
  showing_ = true;  // so the first frame settles it either way
  Show(MenuTime());
  LateTick();
}

// Before the run and outside it: the run state has not reached play and no run screen is up.
bool MenuWorld::MenuTime() {
  if (MyGame::gameState == MyGame::GameState::Playing || MyGame::gameState == MyGame::GameState::Pause ||
      MyGame::gameState == MyGame::GameState::GameOver)
    return false;
  GameManager* gm = GameManager::Instance();
  return !gm || gm->currentState != ScreenState::HUDController;
}

void MenuWorld::Show(bool shown) {
  if (shown == showing_) return;
  showing_ = shown;
  set.SetActive(shown);
  if (!shown)
    if (eng::SceneObject* cam = camera.get()) {
      cam->SetPosition(cameraPosition_);
      cam->SetRotation(cameraRotation_);
    }
}

void MenuWorld::LateTick() {
  Show(MenuTime());
  eng::SceneObject* cam = camera.get();
  if (!showing_ || !cam) return;
  // With reduced motion the camera holds still where the drift starts.
  if (!player_options::ReducedMotion()) age_ += world().time().unscaledDelta;
  constexpr double kTau = 6.283185307179586, kDeg = 57.29577951308232;
  const double a = (yaw + sway * std::sin(kTau * age_ / swaySeconds)) / kDeg;
  const eng::Vec3 at = focus + eng::Vec3{radius * std::sin(a), height, radius * std::cos(a)};
  const eng::Vec3 d = focus - at;
  cam->SetPosition(at);
  cam->SetRotation(eng::Quat::Euler(std::atan2(-d.y, std::hypot(d.x, d.z)) * kDeg - aimUp,
                                    std::atan2(d.x, d.z) * kDeg - aimLeft, 0));
}

/*
 * Carries out the pause screen's three ways out, each of which first puts the time scale back to
 * 1: resuming pops the screen off the navigation stack, while replay and home pass the run to
 * run_end::Keep and reload the scene.
 */
#include "game/menus/PauseMenuScript.h"

#include "game/ads/AdsHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/player/SwipeControl.h"
#include "game/save/GameStats.h"

namespace {
// Does nothing when there is no GamePlayManager or its camera has no SwipeControl.
void SetSwipes(bool on) {
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (auto* swipes = gpm ? gpm->mainCamera.Get<SwipeControl>() : nullptr) swipes->SetEnabled(on);
}
}  // namespace

PauseMenuScript::PauseMenuScript() {
  RegisterOp(menu_ops::kResumeCallBack, [this] { ResumeCallBack(); });
  RegisterOp(menu_ops::kReStart, [this] { ReStart(); });
  RegisterOp(menu_ops::kHomeCallBack, [this] { HomeCallBack(); });
}

void PauseMenuScript::Begin() { SetSwipes(false); }

void PauseMenuScript::ResumeCallBack() {
  if (AdsHandler* ads = AdsHandler::Instance()) ads->HideBannerAds();
  world().SetTimeScale(1);
  SetSwipes(true);
  if (MenuManager* m = MenuManager::Instance()) m->PopMenu();
}

void PauseMenuScript::ReStart() {
  world().SetTimeScale(1);
  run_end::Keep(world());
  // This flag is what sets a replay apart from going home, and it is raised before the reload is
  // requested.
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->checkFromGameOver = true;
  world().ReloadScene();
  MyGame::gameState = MyGame::GameState::Playing;
}

void PauseMenuScript::HomeCallBack() {
  world().SetTimeScale(1);
  run_end::Keep(world());
  world().ReloadScene();
}

/*
 * Moves the shared run state from Start through Playing to GameOver and controls when the runner
 * can collide again. Begin sets the scene up, going straight to the HUD when a replay flag was
 * carried over the reload; GameIsOver hands the crash to the tutorial, the feedback and the GUI.
 * PlayerCollider starts a delayed check that repeats through PlayerColliderOn until RunnerIsClear
 * finds no solid.
 */
#include "game/flow/GamePlayManager.h"

#include <algorithm>

#include "engine/physics/CharacterMover.h"
#include "game/audio/SoundManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunFeedback.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/TutorialManager.h"
#include "game/track/PlatformManager.h"

eng::InstanceCache<GamePlayManager> GamePlayManager::instance_;

GamePlayManager::GamePlayManager() {
  RegisterOp("PlayerColliderOn", [this] { PlayerColliderOn(); });
}

GamePlayManager* GamePlayManager::Instance() { return instance_.Find(); }

void GamePlayManager::Init() { instance_ = this; }

void GamePlayManager::Begin() {
  player.SetActive(false);
  RunCarryOver* keep = RunCarryOver::Instance();
  if (keep && keep->checkFromGameOver) {
    // Reloaded to play again at once.
    if (PlatformManager* track = PlatformManager::instance()) track->gameStartFunction();
    player.SetActive(true);
    // Used up here, so the next load of the scene does not start a run by itself.
    keep->checkFromGameOver = false;
    if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::HUDController);
  }
  MyGame::gameState = MyGame::GameState::Start;
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(1);
    sound->StopOtherLoop();
    sound->Play_BGM(sound->bgm);
  }
}

void GamePlayManager::StartGame() {
  if (MyGame::gameState != MyGame::GameState::Playing) MyGame::gameState = MyGame::GameState::Playing;
}

void GamePlayManager::GameIsOver() {
  // Further calls in the same run stop here, so the crash feedback and popup are not triggered
  // twice.
  if (MyGame::gameState == MyGame::GameState::GameOver) return;
  MyGame::gameState = MyGame::GameState::GameOver;
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->GameOver();
  if (RunFeedback* fx = RunFeedback::Instance()) fx->Crash();
  if (GamePlayGUI* gui = GamePlayGUI::Instance()) gui->Invoke(GamePlayGUI::kShowGameOverPopup, 1.0);
}

void GamePlayManager::PlayerCollider() { Invoke("PlayerColliderOn", 1.0); }

void GamePlayManager::PlayerColliderOn() {
  if (!RunnerIsClear()) {
    Invoke("PlayerColliderOn", kClearRecheckSeconds);
    return;
  }
  if (auto* mover = player.Get<eng::CharacterMover>()) mover->detectCollisions = true;
}

bool GamePlayManager::RunnerIsClear() {
  auto* mover = player.Get<eng::CharacterMover>();
  if (!mover || !mover->IsActiveAndEnabled()) return true;
  eng::Aabb region = mover->WorldBox();
  // Lifting the bottom edge leaves out what she stands on or can step over: a stepOffset of 0.3
  // raises it by 0.35.
  region.min.y += mover->stepOffset + 0.05;
  double speed = 0;
  if (PlayerScript* runner = PlayerScript::instance()) speed = runner->ForwardSpeed();
  // Only the front grows: at speed 20 the box reaches 5 units further along z. A negative speed
  // adds nothing.
  region.max.z += std::max(0.0, speed) * kClearLookAhead;
  solids_.clear();
  world().physics().CollectSolids(region, player.id(), solids_);
  return solids_.empty();
}

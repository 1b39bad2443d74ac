/*
 * Builds a complete game world on a manual clock with a fixed seed, then drives it by stepping
 * time and pressing buttons by name. The world points at the prefs, clock and services held beside
 * it, so these are made first and must outlive it. StartRun goes on from the scene that the
 * constructor loads.
 */
#include "support/GameWorld.h"

#include <cstdlib>
#include <filesystem>

#include "game/flow/MyGame.h"
#include "game/menus/HudController.h"
#include "game/scenes/GameContent.h"
#include "platform/services/StandInServices.h"
#include "support/WorldDriver.h"

namespace testsupport {

GameWorld::GameWorld() {
  char tmpl[] = "/tmp/vd-game-XXXXXX";
  if (const char* d = mkdtemp(tmpl)) dir_ = d;
  prefs_.SetInt("ConsentValue", 2);  // past the data-use popups
  prefs_.SetInt("GDRPEnable", 1);
  services_ = std::make_unique<platform::StandInServices>(platform::StandInServices::Options{dir_ + "/save.db", "", false},
                                                     prefs_, clock_);
  eng::WorldConfig config;
  config.seed = 5;
  config.prefs = &prefs_;
  config.clock = &clock_;
  config.services = &services_->services();
  world_ = std::make_unique<eng::World>(config);
  // The game state is static and outlives any one world, so it is reset here and again in the
  // destructor to keep tests independent.
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(*world_);
  world_->LoadSceneNow(kGamePlayScene);
  Seconds(1);
}

GameWorld::~GameWorld() {
  // Teardown runs against the order of construction: the world uses the services, and the services
  // use prefs_ and clock_.
  world_->Shutdown();
  world_.reset();
  services_.reset();
  MyGame::gameState = MyGame::GameState::None;
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void GameWorld::Seconds(double s) { StepSeconds(*world_, s); }

bool GameWorld::Press(std::string_view name) { return PressVisible(*world_, name); }

bool GameWorld::StartRun() {
  if (!Press("PlayButtonClicked")) return false;
  Seconds(0.5);
  Press("NoButton");
  // Steps up to eight more seconds, trying to close an ad after each, and stops as soon as the HUD
  // exists.
  for (int i = 0; i < 8 && !HudController::Instance(); ++i) {
    Seconds(1);
    Press("AdCloseButton");
  }
  Seconds(1);
  return HudController::Instance() != nullptr;
}

// Depth first: a match deep under an early child wins over a later direct child. The root's own
// name is not compared.
eng::SceneObject* GameWorld::Below(eng::SceneObject& root, std::string_view name) {
  for (eng::ObjectId id : root.children()) {
    eng::SceneObject* c = world_->Get(id);
    if (!c) continue;
    if (c->name() == name) return c;
    if (eng::SceneObject* d = Below(*c, name)) return d;
  }
  return nullptr;
}

}  // namespace testsupport

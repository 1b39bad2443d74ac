/*
 * Brings up the game on its play scene and drives it through button presses and stepped time. The
 * constructor builds the services over the prefs and clock, then a world over those services, and
 * the destructor goes the other way. A press only finds what earlier frames have put on screen, so
 * each step here is followed by some stepped seconds.
 */
#include "support/GameWorld.h"

#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/GameContent.h"
#include "game/track/PlatformManager.h"
#include "platform/services/StandInServices.h"
#include "support/WorldDriver.h"

namespace testsupport {

void LoadAnsweredPlayScene(eng::World& world) {
  world.prefs().SetInt("ConsentValue", 2);  // past the data-use popups
  world.prefs().SetInt("GDRPEnable", 1);
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(world);
  world.LoadSceneNow(kGamePlayScene);
}

void StartRunAsTheMenuDoes() {
  if (PlatformManager* track = PlatformManager::instance()) track->gameStartFunction();
  GamePlayManager::Instance()->player.SetActive(true);
  MenuManager::Instance()->PushMenu(ScreenState::HUDController);
}

GameWorld::GameWorld() {
  services_ = std::make_unique<platform::StandInServices>(
      platform::StandInServices::Options{.prefsPath = dir_.File("save.db"), .analyticsPath = ""}, prefs_, clock_);
  eng::WorldConfig config{.seed = 5, .prefs = &prefs_, .clock = &clock_, .services = &services_->services()};
  world_ = std::make_unique<eng::World>(config);
  LoadAnsweredPlayScene(*world_);
  Seconds(1);
}

GameWorld::~GameWorld() {
  world_->Shutdown();
  world_.reset();
  services_.reset();
  // The state is static and outlives the world, so the next test would otherwise start from this
  // one's.
  MyGame::gameState = MyGame::GameState::None;
}

void GameWorld::Seconds(double s) { StepSeconds(*world_, s); }

bool GameWorld::Press(std::string_view name) { return PressVisible(*world_, name); }

bool GameWorld::StartRun(std::string_view playControl) {
  if (!Press(playControl)) return false;
  Seconds(0.5);
  // The offer may not be showing, so the result is ignored.
  Press("NoButton");
  // Waits up to eight seconds for the HUD, trying the ad's close button after each one.
  for (int i = 0; i < 8 && !HudController::Instance(); ++i) {
    Seconds(1);
    Press("AdCloseButton");
  }
  Seconds(1);
  return HudController::Instance() != nullptr;
}

bool GameWorld::OpenSettings(const char* page) {
  if (MainMenuScreen* menu = MainMenuScreen::Instance(); menu && !menu->isOn) {
    if (!Press(MainMenuScreen::kMenuBtnCallBack)) return false;
    Seconds(0.5);
  }
  if (!Press(MainMenuScreen::kSettingsBtnCallBack)) return false;
  Seconds(0.2);
  if (!page) return true;
  if (!Press(page)) return false;
  Seconds(0.1);
  return true;
}

// Depth first: a match deep under the first child wins over a direct second child. The root itself
// is not tested.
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

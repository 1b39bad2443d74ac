#include "game/flow/GameManager.h"

#include "game/menus/MenuManager.h"

int GameManager::CURRMODE = -1;
bool GameManager::isRewarded2xEnabled = false;
eng::Ref<GameManager> GameManager::instance_;

GameManager::GameManager() {
  RegisterOp("PushMenu", [] {});  // scheduled by SetStateAndLoad; does nothing
}

GameManager* GameManager::Instance() {
  if (GameManager* gm = instance_.get()) return gm;
  eng::World* w = eng::World::CurrentOrNull();
  GameManager* found = w ? w->FindComponent<GameManager>() : nullptr;
  instance_ = found;
  return found;
}

void GameManager::Init() {
  currentState = initialState;
  if (world().CountWithTag("GameManager") > 1) {
    // The copy a reloaded scene brings: the earlier instance stays. It must not subscribe to the
    // live instance, or the list would keep a handler of a destroyed object.
    world().Destroy(objectId());
    return;
  }
  if (GameManager* live = Instance())
    live->GameStateChanged.Subscribe(id(), [this](GameState g) { HandleGameStateChanged(g); });
}

void GameManager::Begin() {
  eng::Prefs& prefs = world().prefs();
  for (int i = 0; i < 10; ++i) {
    std::string key = "Mission" + std::to_string(i);
    if (!prefs.HasKey(key)) prefs.SetString(key, "locked");
  }
}

void GameManager::Tick() {
  if (world().input().GetBackKeyDown() && currentState == GameState::MainMenu)
    if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(GameState::ExitPopUp);
}

void GameManager::ChangeGameStateTo(GameState g) {
  GameStateChanged.Raise(g);
  previousState = currentState;
}

void GameManager::HandleGameStateChanged(GameState) {}

void GameManager::TotalCoinsUpdate(int) {}

void GameManager::SetStateAndLoad(const std::string& sceneName, GameState state) {
  world().LoadScene(sceneName);
  Invoke("PushMenu", 0.1);
  eng::Log::Info(std::string("SetStateAndLoad") + ScreenStateName(state));
}

void GameManager::BackToState(GameState g) { world().LoadScene(ScreenStateName(g)); }

#pragma once
// The real "Game Play" scene on the main menu, with save data the test fills first and a record of
// the order in which keys were written.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/MenuManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "support/WorldDriver.h"

// Remembers every key written, in order.
class WriteLog : public eng::PrefsBackend {
 public:
  explicit WriteLog(std::vector<std::string>& keys) : keys_(keys) {}
  std::map<std::string, eng::PrefValue> LoadAll() override { return {}; }
  void Write(const std::string& key, const eng::PrefValue&) override { keys_.push_back(key); }
  void Erase(const std::string&) override {}
  void EraseAll() override {}

 private:
  std::vector<std::string>& keys_;
};

class MenuScene {
 public:
  // `coins` is the balance the save starts with.
  explicit MenuScene(int coins = 0)
      : prefs(std::make_unique<WriteLog>(written)), world(eng::WorldConfig{.seed = 3, .prefs = &prefs}) {
    MyGame::gameState = MyGame::GameState::None;
    GameManager::isRewarded2xEnabled = false;
    GameManager::rewardMode = GameManager::RewardMode::None;
    prefs.SetInt("coins", coins);
    RegisterGame(world);
    world.LoadSceneNow(kGamePlayScene);
    Seconds(0.1);
  }
  ~MenuScene() {
    MyGame::gameState = MyGame::GameState::None;
    GameManager::isRewarded2xEnabled = false;
    GameManager::rewardMode = GameManager::RewardMode::None;
  }

  void Seconds(double s) { testsupport::StepSeconds(world, s); }
  // Presses a visible control (by object name) and lets the frame finish.
  bool Press(std::string_view name) {
    const bool pressed = testsupport::PressVisible(world, name);
    world.Step(1.0 / 60);
    return pressed;
  }
  GameManager& gm() { return *GameManager::Instance(); }
  GameStats& stats() { return *gm().gameStats.get(); }
  ScreenState screen() { return gm().currentState; }
  size_t stackDepth() { return MenuManager::Instance()->navigationStack.size(); }
  // The first active text of the object at `path` below the live screen of `state`.
  std::string TextAt(ScreenState state, std::string_view path) {
    BaseMenu* menu = MenuManager::Instance()->LiveMenu(state);
    eng::SceneObject* o = menu ? menu->object().FindChild(path) : nullptr;
    eng::Text* t = o ? o->GetInChildren<eng::Text>() : nullptr;
    return t ? std::string(t->text()) : "<none>";
  }
  // Index of the first write of `key` at or after `from`; -1 when none.
  int WriteIndex(std::string_view key, size_t from = 0) const {
    for (size_t i = from; i < written.size(); ++i)
      if (written[i] == key) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> written;
  eng::Prefs prefs;
  eng::World world;
};

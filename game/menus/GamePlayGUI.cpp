#include "game/menus/GamePlayGUI.h"

#include "game/menus/MenuManager.h"

eng::Ref<GamePlayGUI> GamePlayGUI::instance_;

GamePlayGUI::GamePlayGUI() { RegisterOp("ShowGameOverPopup", [this] { ShowGameOverPopup(); }); }

GamePlayGUI* GamePlayGUI::Instance() { return instance_.get(); }

void GamePlayGUI::Init() { instance_ = this; }

void GamePlayGUI::ShowGameOverPopup() {
  if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::GameOver);
}

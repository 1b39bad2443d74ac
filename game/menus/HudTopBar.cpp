#include "game/menus/HudTopBar.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menus/GamePlayGUI.h"

void HudTopBar::LateTick() {
  GameManager* gm = GameManager::Instance();
  const bool paused = pausePanel.activeSelf();
  const bool covered = paused || (gm && gm->currentState != ScreenState::HUDController);
  if (bar.activeSelf() == covered) bar.SetActive(!covered);
  if (bottom.activeSelf() == covered) bottom.SetActive(!covered);
  if (!paused) return;
  GamePlayGUI* gui = GamePlayGUI::Instance();
  eng::Text* line = pauseLine.get();
  if (!gui || !line || (gui->score == shownScore_ && gui->coinsCollected == shownCoins_)) return;
  shownScore_ = gui->score;
  shownCoins_ = gui->coinsCollected;
  line->SetText("Score " + std::to_string(shownScore_) + "   Coins " + std::to_string(shownCoins_));
}

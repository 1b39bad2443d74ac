/*
 * Each late tick lifts the bottom prompts above the covered strip, hides the bar and prompts while
 * a panel or another screen is up, and, when paused, copies GamePlayGUI's counters to the pause
 * line.
 */
#include "game/menus/HudTopBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menus/GamePlayGUI.h"

void HudTopBar::KeepPromptsClear() {
  const float inset = world().ui().bottomInset();
  if (inset == 0 && liftedBy_ == 0) return;  // nothing covered: nothing to work out
  eng::SceneObject* prompts = bottom.get();
  const eng::SceneObject* parent = prompts ? prompts->parentObject() : nullptr;
  auto* rt = prompts ? prompts->Get<eng::RectTransform>() : nullptr;
  if (!parent || !rt) return;
  // In reference px, which change with the screen's size.
  const float lift = inset / std::max(0.01f, eng::RectTransform::Place(*parent).scale.y);
  // An inset of 60 at scale 2 gives a lift of 30. liftedBy_ remembers it, so a return to inset 0
  // still passes the first test and lowers the prompts.
  if (lift == liftedBy_) return;
  rt->Stretch(0, lift, 0, 0);
  liftedBy_ = lift;
}

void HudTopBar::LateTick() {
  KeepPromptsClear();
  GameManager* gm = GameManager::Instance();
  const bool paused = pausePanel.activeSelf();
  const bool covered = paused || (gm && gm->currentState != ScreenState::HUDController);
  if (bar.activeSelf() == covered) bar.SetActive(!covered);
  if (bottom.activeSelf() == covered) bottom.SetActive(!covered);
  if (!paused) return;
  GamePlayGUI* gui = GamePlayGUI::Instance();
  eng::Text* line = pauseLine.get();
  // The shown values start at -1, so the first pause writes the line even at score 0.
  if (!gui || !line || (gui->score == shownScore_ && gui->coinsCollected == shownCoins_)) return;
  shownScore_ = gui->score;
  shownCoins_ = gui->coinsCollected;
  line->SetText("Score " + std::to_string(shownScore_) + "   Coins " + std::to_string(shownCoins_));
}

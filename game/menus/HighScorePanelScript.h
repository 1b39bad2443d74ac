#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/menus/BaseMenu.h"

// The new-best-score screen, pushed by the game-over screen over the run and popped by it 4.5 s
// later. While it is up the main camera draws only the UI layer; however the screen goes, it
// gives the camera back all layers.
class HighScorePanelScript : public BaseMenu {
 public:
  static constexpr int kUiLayer = 5;

  eng::Ref<eng::Text> bestScoreShow;  // the best score; set with the layout

  void Begin() override;
  void Disabled() override;
};

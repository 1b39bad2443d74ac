#pragma once
#include <vector>

#include "engine/Engine.h"
#include "game/menus/BaseMenu.h"

class Mission;

// The ten missions and their rewards, opened from the main menu; each row claims its own.
class MissionsPanel : public BaseMenu {
 public:
  static constexpr int totalMission = 10;

  MissionsPanel();

  std::vector<eng::Ref<Mission>> mission;  // the rows, index = mission number; set with the layout

  // Back to the main menu.
  void HomeBtnCallBack();

  void Begin() override;
  // A claim's done effect is the panel's to end: its rows go with it.
  void Disabled() override;
};

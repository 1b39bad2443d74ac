#include "game/scenes/HudScreen.h"

#include "engine/Engine.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/scenes/UiKit.h"

eng::ObjectId BuildHudScreen(eng::World& w) {
  auto& root = ui::Node(w, "HUDController", {});
  auto& hud = root.Add<HudController>();
  hud.state = ScreenState::HUDController;
  hud.isPopup = false;
  root.Add<GamePlayGUI>();
  return root.id();
}

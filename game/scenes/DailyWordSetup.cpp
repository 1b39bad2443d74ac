#include "game/scenes/DailyWordSetup.h"

#include "engine/Engine.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/scenes/UiKit.h"

eng::ObjectId BuildDailyWordScreen(eng::World& w) {
  auto& root = ui::Node(w, "DailyChallengePannel", {});
  auto& screen = root.Add<DailyMissionPanelScript>();
  screen.state = ScreenState::DailyChallengePannel;
  screen.isPopup = true;
  ui::Panel(w, "Shade", root.id(), ui::palette::kShade);
  auto& title = ui::Label(w, "Title", root.id(), "Daily Word", 56, ui::palette::kText, true);
  title.object().Get<eng::RectTransform>()->SetRect(0, 520, 680, 100);
  return root.id();
}

void BuildDailyWord(eng::World&) {}

#include "game/scenes/ScreenTemplates.h"

#include "engine/Engine.h"
#include "game/menus/ExitPanelScript.h"
#include "game/menus/PauseMenuScript.h"
#include "game/scenes/BestRunsLayout.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/scenes/GameOverScreen.h"
#include "game/scenes/HudScreen.h"
#include "game/scenes/MainMenuLayout.h"
#include "game/scenes/MissionsLayout.h"
#include "game/scenes/SettingsLayout.h"
#include "game/scenes/StoreLayout.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {

const ScreenState kScreens[] = {
    ScreenState::MainMenu,      ScreenState::STORE,          ScreenState::PAUSEMENU,
    ScreenState::HUDController, ScreenState::CharacterSelection, ScreenState::GameOver,
    ScreenState::HighScorePanel, ScreenState::Missions, ScreenState::ExitPopUp,
    ScreenState::DailyWord, ScreenState::Settings, ScreenState::BestRuns,
};

// Screens shown over the current one: the HUD stays alive under the game-over screen, the
// game-over screen under the high-score panel, the main menu under missions, the daily word and
// the quit confirmation and the settings.
bool IsPopup(ScreenState s) {
  switch (s) {
    case ScreenState::GameOver:
    case ScreenState::HighScorePanel:
    case ScreenState::Missions:
    case ScreenState::DailyWord:
    case ScreenState::ExitPopUp:
    case ScreenState::PAUSEMENU:
    case ScreenState::Settings:
    case ScreenState::BestRuns:
      return true;
    default:
      return false;
  }
}

// The screen's root: a full-screen rect with its screen component. Screens still without content
// carry only their title, so it is plain which one is up.
template <class Screen>
ObjectId BuildScreen(World& w, ScreenState state, const char* title) {
  auto& root = ui::Node(w, ScreenStateName(state), {});
  auto& screen = root.Add<Screen>();
  screen.state = state;
  screen.isPopup = IsPopup(state);
  ui::Panel(w, screen.isPopup ? "Shade" : "Background", root.id(), screen.isPopup ? ui::palette::kShade : ui::palette::kNight);
  // Below the big banner some of these screens show at the top.
  auto& area = ui::SafeArea(w, "SafeArea", root.id(), ui::kBigBannerDp, ui::kSmallBannerDp);
  auto& label = ui::Styled(w, "Title", area.id(), title, ui::style::kHeading);
  label.object().Get<RectTransform>()->SetRect(0, -70, 640, 100, {0.5f, 1});
  return root.id();
}

// The quit confirmation: the question and its two answers on a card of their own, so they never
// sit on the menu's title below the shade.
ObjectId BuildExitScreen(World& w) {
  auto& root = ui::Node(w, ScreenStateName(ScreenState::ExitPopUp), {});
  auto& screen = root.Add<ExitPanelScript>();
  screen.state = ScreenState::ExitPopUp;
  screen.isPopup = true;
  auto& card = ui::PopupCard(w, "Shade", root.id(), 600, 380);
  ui::Place(ui::Styled(w, "Title", card.id(), "Quit the game?", ui::style::kHeading).object(), 0, 90, 560, 90);
  ui::Place(ui::MakeButton(w, "ExitYesButton", card.id(), "Yes", &screen, ExitPanelScript::kExitYesBtnCallBack,
                           ui::palette::kAccent)
                .object(),
            -140, -70, 250, 110);
  ui::Place(
      ui::MakeButton(w, "ExitNoButton", card.id(), "No", &screen, ExitPanelScript::kExitNoBtnCallBack, ui::palette::kGo)
          .object(),
      140, -70, 250, 110);
  return root.id();
}

}  // namespace

std::string ScreenTemplateName(ScreenState s) { return std::string("Screen ") + ScreenStateName(s); }

const ScreenState* RegisteredScreens(int& count) {
  count = static_cast<int>(std::size(kScreens));
  return kScreens;
}

void RegisterScreenTemplates(World& w) {
  auto reg = [&](ScreenState s, TemplateLibrary::Builder b) { w.templates().Register(ScreenTemplateName(s), std::move(b)); };
  reg(ScreenState::MainMenu, BuildMainMenuScreen);
  reg(ScreenState::STORE, BuildStoreScreen);
  reg(ScreenState::PAUSEMENU, [](World& w) { return BuildScreen<PauseMenuScript>(w, ScreenState::PAUSEMENU, "Paused"); });
  reg(ScreenState::HUDController, BuildHudScreen);
  reg(ScreenState::CharacterSelection, BuildCharacterScreen);
  reg(ScreenState::GameOver, BuildGameOverScreen);
  reg(ScreenState::HighScorePanel, BuildHighScoreScreen);
  reg(ScreenState::Missions, BuildMissionsScreen);
  reg(ScreenState::ExitPopUp, BuildExitScreen);
  reg(ScreenState::DailyWord, BuildDailyWordScreen);
  reg(ScreenState::Settings, BuildSettingsScreen);
  reg(ScreenState::BestRuns, BuildBestRunsScreen);
}

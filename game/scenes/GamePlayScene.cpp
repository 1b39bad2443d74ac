#include "game/scenes/GamePlayScene.h"

#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/KeepAcrossScenes.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/BaseMenu.h"
#include "game/menus/MenuManager.h"
#include "game/options/PlayerOptions.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/AdsSetup.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/scenes/MainMenuLayout.h"
#include "game/scenes/MenuBackdrop.h"
#include "game/scenes/RunnerSetup.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/SteeringSetup.h"
#include "game/scenes/TrackSetup.h"
#include "game/scenes/TutorialSetup.h"
#include "game/scenes/UiKit.h"

using namespace eng;

void BuildGamePlayScene(World& w) {
  player_options::ApplyTextSize(w);  // the player's text size from the first frame
  // Kept alive across reloads; the copies a reload brings remove themselves.
  auto& gmObj = w.Create("GameManager");
  gmObj.SetTag(GameManager::kTag);
  auto& stats = gmObj.Add<GameStats>();
  auto& gm = gmObj.Add<GameManager>();
  gm.gameStats = &stats;
  gm.initialState = ScreenState::MainMenu;
  // The run's scale: lanes 7 units apart, a start speed below the first speed step (40) so the
  // run speeds up, and a Vantrel run that lasts long enough to matter.
  gm.lanePositions = {-7.0f, 0.0f, 7.0f};
  gm.vantrelPowerDuration = 10;
  gm.platformCurveAmount = {0.0f, -0.0012f, 0.0f, 0.0f};
  gm.Colors = {"runner0", "runner1", "runner2", "runner3", "runner4", "runnerVantrel"};
  gm.CurrentPlayerActive = "RunnerMaterial";
  gmObj.Add<KeepAcrossScenes>();

  auto& keep = w.Create("RunCarryOver");
  keep.SetTag(RunCarryOver::kTag);
  keep.Add<RunCarryOver>();

  w.Create("DataManager").Add<DataManager>();
  BuildAdsObjects(w, false);
  BuildDailyWord(w);

  auto& canvas = ui::Node(w, "Canvas", {});
  canvas.SetTag(MenuManager::kCanvasTag);
  canvas.Add<Canvas>();
  BuildRewardFlight(w);

  // The menu registry begins before the run coordinator, which may push the HUD at once.
  auto& mmObj = w.Create("MenuManager");
  mmObj.SetTag(MenuManager::kTag);
  auto& menus = mmObj.Add<MenuManager>();
  menus.mode = MenuManager::Mode::Templates;
  int count = 0;
  const ScreenState* screens = RegisteredScreens(count);
  for (int i = 0; i < count; ++i) {
    ObjectId proto = w.MakePrototype(ScreenTemplateName(screens[i]));
    if (SceneObject* o = w.Get(proto)) menus.menus.push_back(o->Get<BaseMenu>());
  }

  BuildTrack(w);
  RunnerRig rig = BuildRunner(w);
  BuildMenuBackdrop(w, rig.camera);
  BuildTutorial(w, rig.player);
  BuildSteering(w, rig.camera);

  auto& gp = w.Create("GamePlayManager").Add<GamePlayManager>();
  gp.mainCanvas = canvas;
  gp.mainCamera = rig.camera;
  gp.player = rig.player;
  gp.runnerSparkle = rig.sparkle;
}

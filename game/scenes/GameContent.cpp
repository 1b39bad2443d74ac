/*
 * Registers the templates with the world first, then the two scenes, handing each scene's builder
 * over as a function under the name constant used to load it.
 */
#include "game/scenes/GameContent.h"

#include "engine/Engine.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/TrackSetup.h"

void RegisterGame(eng::World& world) {
  RegisterScreenTemplates(world);
  RegisterTrackTemplates(world);
  RegisterDailyWordTemplates(world);
  world.scenes().Register(kLoadingScene, BuildLoadingScene);
  world.scenes().Register(kGamePlayScene, BuildGamePlayScene);
}

#include "game/menus/HighScorePanelScript.h"

#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/options/RunBest.h"
#include "game/save/GameStats.h"

namespace {
eng::Camera* MainCamera() {
  GamePlayManager* gpm = GamePlayManager::Instance();
  return gpm ? gpm->mainCamera.Get<eng::Camera>() : nullptr;
}
}  // namespace

void HighScorePanelScript::Begin() {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = gm ? gm->gameStats.get() : nullptr;
  if (eng::Text* t = bestScoreShow.get()) t->SetNumber(stats ? run_best::Best(*stats) : 0);
  // The engine draws canvases as a screen overlay in any case; only the camera changes.
  if (eng::Camera* cam = MainCamera()) cam->cullingMask = 1u << kUiLayer;
}

void HighScorePanelScript::Disabled() {
  if (eng::Camera* cam = MainCamera()) cam->cullingMask = eng::kAllLayers;
}

/*
 * Keeps the score and coin count of the run in progress and drives what depends on them. Every
 * tick turns the runner's position into the score, offers the new-best label and then applies the
 * speed steps, so both work on the fresh score. Coins arrive separately through OnCoinCollected,
 * which counts what was earned apart from what the balance has already received. The game-over
 * screen reads both totals and clears the flag that holds the label back.
 */
#include "game/menus/GamePlayGUI.h"

#include "game/flow/RunFeedback.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/options/RunBest.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"

eng::InstanceCache<GamePlayGUI> GamePlayGUI::instance;

namespace {
const eng::Name kHighScoreShow("highScoreShow");

GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

void SetFarClip(float farClip) {
  if (GamePlayManager* gpm = GamePlayManager::Instance())
    if (auto* cam = gpm->mainCamera.Get<eng::Camera>()) cam->farClip = farClip;
}
}  // namespace

GamePlayGUI::GamePlayGUI() {
  RegisterOp(kShowGameOverPopup, [this] { ShowGameOverPopup(); });
  RegisterOp(kHighScoreShow, [this] { highScoreShow(); });
  RegisterOp(menu_ops::kDisableAdsPopUp, [this] { disableAdsPopUp(); });
}

GamePlayGUI* GamePlayGUI::Instance() { return instance.Find(); }

void GamePlayGUI::Init() { instance = this; }

void GamePlayGUI::Tick() {
  if (PlayerScript* runner = PlayerScript::instance()) {
    const double z = runner->object().position().z - kScoreOffset;
    // Distance short of the offset counts as 0 and fractions are dropped before any doubling:
    // 150.7 past it gives 150, or 300 with the doubling look. With no runner the last score stays.
    score = static_cast<int>(std::max(0.0, z));
    if (GameManager* gm = GameManager::Instance(); gm && gm->lookDoublesScore) score *= 2;
  }
  if (eng::Text* t = scoreText.get()) t->SetNumber(score);

  GameStats* stats = Stats();
  // One pending hide is enough: more would only hide the label again, or cut short the label a
  // later game over allows.
  if (stats && score > run_best::Best(*stats) && !oneTimeShowHighScoreText && !IsInvoking(kHighScoreShow)) {
    // Confetti only for beating a best there was: a first run passes 0 at once.
    if (!highScoreText.activeSelf() && run_best::Best(*stats) > 0)
      if (RunFeedback* fx = RunFeedback::Instance()) fx->NewBest();
    highScoreText.SetActive(true);
    Invoke(kHighScoreShow, kHighScoreLabelSeconds);
  }
  ApplySpeedSteps();
}

// The flags let a step act once, so a speed set elsewhere afterwards is not overwritten on the
// next tick. A score exactly on a threshold does not trigger it, and one that jumps past several
// runs them in order, leaving the last step's values.
void GamePlayGUI::ApplySpeedSteps() {
  if (score <= kStep1Score) return;
  PlayerScript* runner = PlayerScript::instance();
  if (!speedCheck1) {
    if (runner) runner->speed = kStep1Speed;
    SetFarClip(kStep1FarClip);
    speedCheck1 = true;
  }
  if (score <= kStep2Score) return;
  if (!speedCheck2) {
    if (runner) runner->speed = kStep2Speed;
    SetFarClip(kStep2FarClip);
    speedCheck2 = true;
  }
  if (score <= kStep3Score || speedCheck3) return;
  if (runner) runner->speed = kStep3Speed;
  SetFarClip(kStep3FarClip);
  if (eng::RenderSettings* fog = eng::RenderSettings::Find(world())) {
    fog->fogStartDistance = kStep3FogStart;
    fog->fogEndDistance = kStep3FogEnd;
  }
  speedCheck3 = true;
}

void GamePlayGUI::OnCoinCollected() {
  GameManager* gm = GameManager::Instance();
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  const bool doubled = powers && powers->isDoubleCoinsEnabled;
  const bool special = gm && gm->lookDoublesCoins;
  // With both doublers a coin adds 4 here but 1 to the balance and to coinsBanked, which leaves 3
  // owed until game over.
  coinsCollected += doubled && special ? 4 : (doubled || special ? 2 : 1);
  if (eng::Text* t = coinText.get()) t->SetNumber(coinsCollected);
  if (GameStats* stats = Stats()) {
    stats->AddCoins(1);
    coinsBanked += 1;  // the multipliers are paid at game over
  }
}

void GamePlayGUI::DoubleCoinsCollected() {
  // Doubling in 64 bits avoids int overflow: 1,500,000,000 becomes 2,147,483,647, not a negative
  // number. coinsBanked stays as it was, so the added coins count as unpaid.
  coinsCollected = static_cast<int>(std::min<int64_t>(int64_t{coinsCollected} * 2, std::numeric_limits<int>::max()));
  if (eng::Text* t = coinText.get()) t->SetNumber(coinsCollected);
}

void GamePlayGUI::ShowGameOverPopup() {
  if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::GameOver);
}

// Ends the label's showing; the flag set here keeps Tick from raising it again until a game over
// clears it.
void GamePlayGUI::highScoreShow() {
  highScoreText.SetActive(false);
  oneTimeShowHighScoreText = true;
}

void GamePlayGUI::disableAdsPopUp() { videoAdsPopUp.SetActive(false); }

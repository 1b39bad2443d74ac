/*
 * Passes the calls of the runner's components on to the HUD, the gameplay screen and the daily
 * word. It keeps no state: each call looks its target up afresh and does nothing when there is
 * none, so callers need no tests and no pointer outlives a screen.
 */
#include "game/pickups/RunnerHud.h"

#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/missions/DailyChallengeManager.h"

namespace runner_hud {

namespace {
HudController* Hud() { return HudController::Instance(); }
// The member pointer chooses which HUD object to switch, so the labels and popups below share one
// null test.
void Show(eng::ObjRef HudController::*field, bool shown) {
  if (HudController* hud = Hud()) (hud->*field).SetActive(shown);
}
}  // namespace

void SetPowerBarFill(Bar bar, float fill) {
  // The enum's value is the slot in fillBar, which is why Bar skips 1; a new bar needs the number
  // of its slot.
  if (HudController* hud = Hud())
    if (eng::Image* img = hud->fillBar[static_cast<size_t>(bar)].get()) img->SetFillAmount(fill);
}

void SetVantrelBarFill(float fill) {
  HudController* hud = Hud();
  if (!hud) return;
  if (eng::Image* img = hud->doubleTapPowerBar.get()) img->SetFillAmount(fill);
  // Cleared at whatever fill is given, and also when the bar has no image.
  hud->MarkVantrelRunningOut(false);
}

void WarnVantrelRunningOut() {
  if (HudController* hud = Hud()) hud->MarkVantrelRunningOut(true);
}

// Goes through the HUD's own methods instead of setting fillBar, because the HUD also decides when
// a drained bar is hidden.
void DrainPowerBar(Bar bar, float amount) {
  HudController* hud = Hud();
  if (!hud) return;
  switch (bar) {
    case Bar::Magnet: hud->ShowMagnetPowerUpBar(amount); break;
    case Bar::DoubleCoins: hud->ShowDoubleCoinsPowerUpBar(amount); break;
    case Bar::Flying: hud->ShowFlyingPowerUpBar(amount); break;
  }
}

void DrainVantrelBar(float amount) {
  if (HudController* hud = Hud()) hud->ShowDoubleTapPowerUpBar(amount);
}

void ShowMagnetText(bool shown) { Show(&HudController::magnetText, shown); }
void ShowText2x(bool shown) { Show(&HudController::text2x, shown); }
void ShowSaveAnimation(bool shown) { Show(&HudController::doubleTapSpriteAnim, shown); }
void ShowVantrelPower(bool shown) { Show(&HudController::doubleTapPower, shown); }
void ShowLetterPopup(bool shown) { Show(&HudController::dailyChallengePopUp, shown); }

void ShowChargeIcon() {
  if (HudController* hud = Hud()) hud->DoubleTapBuyerPopUpActive();
}

void SaveRunner() {
  if (HudController* hud = Hud()) hud->DoubleTapSavePlayer();
}

void CoinCollected() {
  if (GamePlayGUI* gui = GamePlayGUI::Instance()) gui->OnCoinCollected();
}

// LetterPicked has already dropped names that are not numbers and negative ones.
void MarkLetter(int index) {
  if (DailyChallengeManager* word = DailyChallengeManager::Instance()) word->UpdateIndexValue(index);
}

// Called a moment after MarkLetter, through the detector's scheduled waitLetter.
void RefreshWord() {
  if (DailyChallengeManager* word = DailyChallengeManager::Instance()) word->Initialize_Challenge_Data();
}

void ShowWordPanel() {
  if (DailyChallengeManager* word = DailyChallengeManager::Instance()) word->dailyChallengePanel.SetActive(true);
}

}  // namespace runner_hud

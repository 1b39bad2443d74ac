#pragma once
// The run HUD as the runner's components use it: power bars, labels, the charge icon and the
// Vantrel save. Every call does nothing while no HUD is shown.
namespace runner_hud {

enum class Bar { Magnet = 0, DoubleCoins = 2, Flying = 3 };  // index into the HUD's fillBar

void SetPowerBarFill(Bar bar, float fill);
// A full bar starts the Vantrel run afresh: its running-out mark goes.
void SetVantrelBarFill(float fill);
// The Vantrel run's last seconds: its mark blinks until the bar is refilled.
void WarnVantrelRunningOut();
// Drains a bar by `amount` of its fill; the HUD hides it at 0.01 or less.
void DrainPowerBar(Bar bar, float amount);
void DrainVantrelBar(float amount);

void ShowMagnetText(bool shown);
void ShowText2x(bool shown);
void ShowSaveAnimation(bool shown);
void ShowVantrelPower(bool shown);
void ShowLetterPopup(bool shown);

void ShowChargeIcon();  // the Vantrel charges, for a few seconds
void SaveRunner();      // the Vantrel run absorbs a crash

}  // namespace runner_hud

namespace runner_hud {

// A coin reached the runner: the run's count (with the powers' and character's multipliers)
// and the saved balance.
void CoinCollected();

// The daily word: mark the letter with that index as picked, refresh the word display, show the
// word panel.
void MarkLetter(int index);
void RefreshWord();
void ShowWordPanel();

}  // namespace runner_hud

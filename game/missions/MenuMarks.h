#pragma once
// What the missions and the daily word show on the main menu while it is alive under their
// popups: the pulsing buttons, the mission-complete splash, the coin and charge counts and the
// done effect. Every call does nothing while no main menu is shown.
namespace eng {
class SceneObject;
}

namespace menu_marks {

// The missions button pulses (played forward when `play`) and its splash shows.
void ShowMissionWaiting(bool play);
// The pulse stops and the splash hides.
void ClearMissionWaiting();
// The daily word button pulses while the day's reward waits to be claimed.
void RefreshDailyWordPulse();
// The coin balance and the Vantrel charges as saved now.
void RefreshCounts();
// A claim's `amount` of coins (or charges, when `charges`) flies from `from` to its counter on the menu.
void FlyReward(const eng::SceneObject* from, bool charges, int amount);
// The done effect of a claim; returns whether it was hidden before (and is shown now).
bool ShowDoneParticle();
void HideDoneParticle();

}  // namespace menu_marks

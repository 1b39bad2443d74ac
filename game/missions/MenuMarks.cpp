#include "game/missions/MenuMarks.h"

#include "game/menus/MainMenuScreen.h"

// The main menu's widgets are wired here once that screen carries them.
namespace menu_marks {

void ShowMissionWaiting(bool) {}
void ClearMissionWaiting() {}
void RefreshDailyWordPulse() {}
void RefreshCounts() {}
bool ShowDoneParticle() { return false; }
void HideDoneParticle() {}

}  // namespace menu_marks

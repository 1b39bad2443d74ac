/*
 * Drives one row of the mission panel from the mission's saved flag. ShowFlag turns that flag into
 * the control, the tick and the state text, while Claim moves an unlocked flag to completed, pays
 * the coins and updates the main menu. The flag rules come from mission_rules, the text of a
 * locked row from mission_progress.
 */
#include "game/missions/Mission.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/MissionOps.h"
#include "game/missions/MissionProgress.h"
#include "game/missions/MissionRules.h"
#include "game/save/GameStats.h"

namespace {
void SetState(eng::Text* text, const char* state) {
  if (text) text->SetText(state);
}
}  // namespace

Mission::Mission() {
  static const char* const kOps[mission_rules::kMissionCount] = {
      "MissionClick0", "MissionClick1", "MissionClick2", "MissionClick3", "MissionClick4",
      "MissionClick5", "MissionClick6", "MissionClick7", "MissionClick8", "MissionClick9",
  };
  // The number claimed comes from the operation's name, not from id, while the coins and widgets
  // are this row's own. The control's number and id must therefore agree, or one mission's flag
  // would be spent for another's pay.
  for (int i = 0; i < mission_rules::kMissionCount; ++i) RegisterOp(kOps[i], [this, i] { Claim(i); });
  RegisterOp(mission_ops::kDisableParticle, [this] { HideClaimEffect(); });
}

void Mission::ShowFlag() {
  const std::string_view key = mission_rules::Key(id);
  // An id outside the mission range has no key, so the row stays as built.
  if (key.empty()) return;
  const std::string flag = world().prefs().GetString(key);
  eng::Button* button = coinsBtn.Get<eng::Button>();
  if (flag == mission_rules::kLocked) {
    coinsBtn.SetActive(true);
    if (button) button->interactable = false;
    tick.SetActive(false);
    SetState(stateText.get(), Progress().c_str());
  } else if (flag == mission_rules::kUnlocked) {
    coinsBtn.SetActive(true);
    if (button) button->interactable = true;
    tick.SetActive(false);
    SetState(stateText.get(), "Ready!");
  } else if (flag == mission_rules::kCompleted) {
    coinsBtn.SetActive(false);
    tick.SetActive(true);
    SetState(stateText.get(), "Claimed");
  }
}

// The manager's counters are named one above the mission they feed: missionThreeCounter goes to
// mission 2. Without a manager the counts stay 0.
std::string Mission::Progress() const {
  mission_progress::Counts counts;
  if (GameManager* gm = GameManager::Instance()) {
    if (GameStats* stats = gm->gameStats.get()) counts.highScore = stats->HighScore();
    counts.magnets = gm->missionThreeCounter;
    counts.charges = gm->missionSixCounter;
    counts.doubleCoins = gm->missionSevenCounter;
    counts.jetpacks = gm->missionEightCounter;
  }
  return mission_progress::Text(id, world().prefs(), counts);
}

void Mission::Claim(int i) {
  eng::Prefs& prefs = world().prefs();
  // The flag turns completed before anything is paid, so a second press is refused here and cannot
  // pay twice.
  if (!mission_rules::Claim(prefs, i)) {
    eng::Log::Info("Mission " + std::to_string(i) + ": nothing to claim");
    ShowFlag();
    return;
  }
  menu_marks::FlyReward(coinsBtn.get(), false, coinsOnCompletion);
  coinsBtn.SetActive(false);
  tick.SetActive(true);
  if (eng::Tween* pop = tick.Get<eng::Tween>()) {
    pop->ResetToBeginning();
    pop->PlayForward();
  }
  SetState(stateText.get(), "Claimed");
  GameManager* gm = GameManager::Instance();
  if (GameStats* stats = gm ? gm->gameStats.get() : nullptr) stats->AddCoins(coinsOnCompletion);
  // Must follow AddCoins, so that the menu's labels pick up the raised balance.
  menu_marks::RefreshCounts();
  // The menu keeps telling of the missions still waiting.
  if (!mission_rules::AnyWaiting(prefs)) {
    if (RunCarryOver* keep = RunCarryOver::Instance()) keep->missionCompleteCheck = false;
    menu_marks::ClearMissionWaiting();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
  // A claim made while the effect still shows gets false here and schedules no second hide; the
  // effect ends on the first claim's timer.
  if (menu_marks::ShowDoneParticle()) Invoke(mission_ops::kDisableParticle, kParticleSeconds);
}

void Mission::HideClaimEffect() { menu_marks::HideDoneParticle(); }

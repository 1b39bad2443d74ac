#include "game/missions/DailyChallengeManager.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/MissionRules.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"

eng::InstanceCache<DailyChallengeManager> DailyChallengeManager::instance_;

namespace {

GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

// x modulo n in 0..n-1, for any sign of x.
int Wrap(int x, int n) {
  const int r = x % n;
  return r < 0 ? r + n : r;
}

}  // namespace

DailyChallengeManager::DailyChallengeManager() {
  RegisterOp("Initialize_Challenge_Data", [this] { Initialize_Challenge_Data(); });
  RegisterOp("Init_Challenge", [this] { Init_Challenge(); });
}

DailyChallengeManager* DailyChallengeManager::Instance() { return instance_.Find(); }

void DailyChallengeManager::Init() {
  instance_ = this;
  ENG_CHECK(!AllWords.empty(), "the daily word list is empty");
}

void DailyChallengeManager::Begin() {
  const ScreenState state = CurrentState();
  if (!followsRun) {
    StartShowing(state);
    StartSequence(WatchTheDay());
    return;
  }
  // The run's manager begins its work with a run, as one on the run screen would.
  inRun_ = IsRunState(state);
  if (inRun_)
    StartShowing(state);
  else
    dailyChallengePanel.SetActive(false);
}

void DailyChallengeManager::Tick() {
  if (!followsRun) return;
  const ScreenState state = CurrentState();
  const bool inRun = IsRunState(state);
  if (inRun == inRun_) return;
  inRun_ = inRun;
  // A run begins: the day may have changed, or the daily word screen moved on, since this
  // manager last looked.
  if (inRun)
    StartShowing(state);
  else
    dailyChallengePanel.SetActive(false);
}

void DailyChallengeManager::StartShowing(ScreenState state) {
  LoadSaved();
  currentDay = world().clock().Local().dayOfYear;
  Init_Challenge();
  Initialize_Challenge_Data();
  if (state == ScreenState::HUDController)
    dailyChallengePanel.SetActive(true);
  else
    SetActiveDefaultPanels();
  if (state == ScreenState::DailyWord) ShowCoins();
}

eng::Sequence DailyChallengeManager::WatchTheDay() {
  // A screen left open over midnight moves on to the new word, as opening it again would.
  for (;;) {
    co_await eng::WaitRealSeconds(kDayLookSeconds);
    if (world().clock().Local().dayOfYear == currentDay) continue;
    StartShowing(CurrentState());
    if (DailyMissionPanelScript* panel = DailyMissionPanelScript::Instance()) panel->ShowRewardState();
    menu_marks::RefreshDailyWordPulse();
  }
}

void DailyChallengeManager::LoadSaved() {
  DataManager* data = DataManager::data.get();
  if (!data) return;
  isChallengeComplete = data->isChallengeComplete();
  currentChallenge = data->GetTodaysChallengedIndex();
  lastDay = data->LastDayPlay();
}

ScreenState DailyChallengeManager::CurrentState() const {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->currentState : ScreenState::MainMenu;
}

bool DailyChallengeManager::IsRunState(ScreenState s) {
  return s == ScreenState::HUDController || s == ScreenState::PAUSEMENU || s == ScreenState::GameOver ||
         s == ScreenState::HighScorePanel;
}

void DailyChallengeManager::Init_Challenge() {
  if (AllWords.empty()) return;
  // Read again: the other manager may have moved on to a new word since this one began.
  LoadSaved();
  currentDay = world().clock().Local().dayOfYear;
  if (currentDay == lastDay) return;
  if (GameStats* stats = Stats()) stats->SetRewardDailyChallenge(0);
  isChallengeComplete = false;
  // The flag means "today's word is complete"; a new day's word is not.
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->isDailyTaskComplete = false;
  lastDay = currentDay;
  // Wrapped before the step, so a saved index at int's end moves on instead of overflowing.
  currentChallenge = Wrap(Wrap(currentChallenge, static_cast<int>(AllWords.size())) + 1, static_cast<int>(AllWords.size()));
  // The day is written last: an interruption before it repeats the whole change at the next start.
  if (DataManager* data = DataManager::data.get()) {
    data->SetIsAlphabetPick(AllWords[static_cast<size_t>(currentChallenge)].IsAlphabetPicked);
    data->SetGetTodaysChallengedIndex(currentChallenge);
    data->SetisChallengeComplete(false);
    data->SetLastDayPlay(lastDay);
  }
}

void DailyChallengeManager::Initialize_Challenge_Data() {
  if (AllWords.empty()) return;
  DataManager* data = DataManager::data.get();
  currentIndex = data ? data->currentAlphabetIndex() : 0;
  // A word list made shorter by the settings keeps the saved index meaningful.
  word = AllWords[static_cast<size_t>(Wrap(currentChallenge, static_cast<int>(AllWords.size())))];
  // Read into the flags' own room: this runs again after every letter taken in a run.
  if (data)
    data->IsAlphabetPick(IsAlphabetPicked);
  else
    IsAlphabetPicked.clear();
  if (IsAlphabetPicked.empty()) IsAlphabetPicked = word.IsAlphabetPicked;
  // Saved flags of a word of another length (the list changed) cover only the letters they can.
  IsAlphabetPicked.resize(static_cast<size_t>(word.length()), false);
  RedrawLetters();
  if (followsRun) PrepareLetters();
}

void DailyChallengeManager::RedrawLetters() {
  const bool onRun = CurrentState() == ScreenState::HUDController;
  Draw(DailyChallengeText_Image, word, IsAlphabetPicked, true);
  Draw(pauseImagesChanges, word, IsAlphabetPicked, onRun);
}

void DailyChallengeManager::Draw(const std::vector<eng::Ref<eng::Image>>& images, const Words& w,
                                 const std::vector<bool>& picked, bool activate) {
  const size_t n = static_cast<size_t>(w.length());
  for (size_t i = 0; i < images.size(); ++i) {
    eng::Image* image = images[i].get();
    if (!image) continue;
    if (i >= n) {
      // Left over from a longer word drawn earlier on this screen.
      image->object().SetActive(false);
      continue;
    }
    if (activate) image->object().SetActive(true);
    const bool found = i < picked.size() && picked[i];
    const std::vector<eng::Name>& pictures = found ? w.GreenAlphabet : w.GreyAlphabet;
    if (i < pictures.size()) image->picture = pictures[i];
  }
}

eng::ObjectId DailyChallengeManager::GetAlphabet() {
  if (isChallengeComplete) return {};
  const int n = word.length();
  if (n == 0) return {};
  const int index = currentIndex;
  currentIndex = Wrap(currentIndex + 1, n);
  if (index < 0 || index >= n || IsAlphabetPicked[static_cast<size_t>(index)]) return {};
  if (static_cast<size_t>(index) >= word.CollectableAlphabets.size()) return {};
  const std::string& name = word.CollectableAlphabets[static_cast<size_t>(index)].str();
  const eng::TemplateId tpl = world().templates().Find(name);
  if (!tpl) {
    eng::Log::Error("Daily word: no letter template '" + name + "'");
    return {};
  }
  eng::SceneObject* letter = letters_.Take(world(), tpl, {});
  if (!letter) return {};
  letter->SetName(std::to_string(index));
  letter->SetActive(true);
  return letter->id();
}

void DailyChallengeManager::PrepareLetters() {
  for (const eng::Name& name : word.CollectableAlphabets)
    if (const eng::TemplateId tpl = world().templates().Find(name.str())) letters_.Prepare(world(), tpl, {});
}

void DailyChallengeManager::UpdateIndexValue(int value) {
  if (value < 0 || value >= static_cast<int>(IsAlphabetPicked.size())) {
    eng::Log::Warning("Daily word: no letter " + std::to_string(value) + " in today's word");
    return;
  }
  // A second copy of a letter already found (left behind on the track) must not complete the
  // word again, which would climb the reward ladder twice.
  if (IsAlphabetPicked[static_cast<size_t>(value)]) return;
  IsAlphabetPicked[static_cast<size_t>(value)] = true;
  if (DataManager* data = DataManager::data.get()) data->SetIsAlphabetPick(IsAlphabetPicked);
  isDailyChallengeComplete();
  SetActiveDefaultPanels();
}

void DailyChallengeManager::isDailyChallengeComplete() {
  DataManager* data = DataManager::data.get();
  RunCarryOver* keep = RunCarryOver::Instance();
  for (bool picked : IsAlphabetPicked) {
    if (!picked) {
      isChallengeComplete = false;
      if (keep) keep->isDailyTaskComplete = false;
      if (data) data->SetisChallengeComplete(false);
      return;
    }
    isChallengeComplete = true;
  }
  if (!isChallengeComplete) return;
  if (data) data->SetisChallengeComplete(true);
  if (keep) keep->isDailyTaskComplete = true;
  if (GameStats* stats = Stats()) {
    stats->SetRewardDailyChallenge(1);
    int rung = stats->GetRewardDailyChallenge() + 1;
    if (rung >= 8) rung = 0;
    stats->SetGetRewardDailyChallenge(rung);
  }
  // A completed daily word achieves mission 8.
  mission_rules::Unlock(world().prefs(), 8);
}

void DailyChallengeManager::SetActiveDefaultPanels() {
  if (CurrentState() != ScreenState::DailyWord) return;
  if (isChallengeComplete) {
    timerPanel.SetActive(true);
    if (DailyMissionPanelScript* panel = DailyMissionPanelScript::Instance()) panel->lockbtn.SetActive(false);
    dailyChallengePanel.SetActive(false);
  } else {
    timerPanel.SetActive(false);
    dailyChallengePanel.SetActive(true);
  }
}

void DailyChallengeManager::ShowCoins() {
  GameStats* stats = Stats();
  DailyMissionPanelScript* panel = DailyMissionPanelScript::Instance();
  if (!stats || !panel) return;
  const int rung = stats->GetRewardDailyChallenge();
  if (const DailyReward* reward = DailyMissionPanelScript::RewardForRung(rung)) {
    if (eng::Text* text = panel->rewardText.get()) text->SetText(reward->text);
    panel->coinImage.SetActive(!reward->vantrel);
    panel->vantrelImage.SetActive(reward->vantrel);
  }
  for (int i = 0; i < rung && i < static_cast<int>(panel->doneTick.size()); ++i)
    panel->doneTick[static_cast<size_t>(i)].SetActive(true);
}

void DailyChallengeManager::AdjustImageSize(int) {}

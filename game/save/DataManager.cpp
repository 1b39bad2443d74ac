#include "game/save/DataManager.h"

#include "game/save/BoolPrefs.h"

eng::Ref<DataManager> DataManager::data;

void DataManager::Init() {
  if (data && data.get() != this) {
    world().Destroy(objectId());  // another instance is registered
    return;
  }
  data = this;
}

int DataManager::LastDayPlay() const { return world().prefs().GetInt(lastDay, 0); }
void DataManager::SetLastDayPlay(int v) { world().prefs().SetInt(lastDay, v); }
bool DataManager::isChallengeComplete() const { return BoolPrefs::GetBool(isChallengeCompletePrefs, false); }
void DataManager::SetisChallengeComplete(bool v) { BoolPrefs::SetBool(isChallengeCompletePrefs, v); }
int DataManager::GetTodaysChallengedIndex() const { return world().prefs().GetInt(GetCurrentChallenge, -1); }
void DataManager::SetGetTodaysChallengedIndex(int v) { world().prefs().SetInt(GetCurrentChallenge, v); }
std::vector<bool> DataManager::IsAlphabetPick() const { return BoolPrefs::GetBoolArray(_IsAlphabetPick); }
void DataManager::SetIsAlphabetPick(const std::vector<bool>& v) { BoolPrefs::SetBoolArray(_IsAlphabetPick, v); }
int DataManager::currentAlphabetIndex() const { return world().prefs().GetInt(_currentAlphabetIndex, 0); }
void DataManager::SetcurrentAlphabetIndex(int v) { world().prefs().SetInt(_currentAlphabetIndex, v); }

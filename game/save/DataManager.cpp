/*
 * Keeps the daily challenge's state in the prefs and holds no values itself: its getters read the
 * store again on each call and its setters write straight to it. Numbers are read through the
 * ranged ReadInt, while the flag and the letter array go through BoolPrefs with key objects cached
 * by KeysOf.
 */
#include "game/save/DataManager.h"

#include <limits>

#include "game/save/BoolPrefs.h"
#include "game/save/SavedNumber.h"

eng::Ref<DataManager> DataManager::data;

void DataManager::Init() {
  if (data && data.get() != this) {
    world().Destroy(objectId());  // another instance is registered
    return;
  }
  data = this;
}

int DataManager::ReadInt(const std::string& key, int def, int lo, int hi) const {
  return SavedNumber::ReadInt(world().prefs(), key, def, lo, hi);
}

int DataManager::LastDayPlay() const { return ReadInt(lastDay, 0, 0, 366); }
void DataManager::SetLastDayPlay(int v) { world().prefs().SetInt(lastDay, v); }
// Names are compared on each call because the key fields are public and can change; a rebuild also
// drops the element keys made so far.
BoolPrefKeys& DataManager::KeysOf(BoolPrefKeys& cached, const std::string& name) {
  if (cached.name() != name) cached = BoolPrefKeys(name);
  return cached;
}

bool DataManager::isChallengeComplete() const {
  return BoolPrefs::GetBool(KeysOf(completeKeys_, isChallengeCompletePrefs), false);
}
void DataManager::SetisChallengeComplete(bool v) {
  BoolPrefs::SetBool(KeysOf(completeKeys_, isChallengeCompletePrefs), v);
}
int DataManager::GetTodaysChallengedIndex() const {
  return ReadInt(currentWordIndexKey, -1, -1, std::numeric_limits<int>::max());
}
void DataManager::SetGetTodaysChallengedIndex(int v) { world().prefs().SetInt(currentWordIndexKey, v); }
std::vector<bool> DataManager::IsAlphabetPick() const {
  std::vector<bool> out;
  IsAlphabetPick(out);
  return out;
}
void DataManager::IsAlphabetPick(std::vector<bool>& out) const {
  BoolPrefs::GetBoolArray(KeysOf(pickKeys_, _IsAlphabetPick), out);
}
void DataManager::SetIsAlphabetPick(const std::vector<bool>& v) {
  BoolPrefs::SetBoolArray(KeysOf(pickKeys_, _IsAlphabetPick), v);
}
// The upper bound is inclusive, so an eight-letter word can have index 8, one past its last
// letter; a stored 9 reads as 8.
int DataManager::currentAlphabetIndex() const { return ReadInt(_currentAlphabetIndex, 0, 0, kMaxWordLetters); }
void DataManager::SetcurrentAlphabetIndex(int v) { world().prefs().SetInt(_currentAlphabetIndex, v); }

/*
 * Gives typed access to the daily word challenge's saved values, going to the world's prefs on
 * each call instead of keeping copies. Ints are read through ReadInt, which clamps them, while the
 * bool and the letter array pass through BoolPrefs with keys cached by KeysOf. Init publishes the
 * instance as `data`, or destroys its own object if another one is registered.
 */
#include "game/save/DataManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Saturate.h"
#include "game/save/BoolPrefs.h"

eng::Ref<DataManager> DataManager::data;

void DataManager::Init() {
  if (data && data.get() != this) {
    world().Destroy(objectId());  // another instance is registered
    return;
  }
  data = this;
}

int DataManager::ReadInt(const std::string& key, int def, int lo, int hi) const {
  const int saved = world().prefs().GetInt(key, def);
  const int v = eng::ClampInt(saved, lo, hi);
  // The nearest sane value, the file left as it is until the game changes it.
  if (v != saved && std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
    warned_.push_back(key);
    eng::Log::Warning("DataManager: saved " + key + " " + std::to_string(saved) + " is outside " + std::to_string(lo) +
                      ".." + std::to_string(hi) + "; reading it as " + std::to_string(v));
  }
  return v;
}

int DataManager::LastDayPlay() const { return ReadInt(lastDay, 0, 0, 366); }
void DataManager::SetLastDayPlay(int v) { world().prefs().SetInt(lastDay, v); }
BoolPrefKeys& DataManager::KeysOf(BoolPrefKeys& cached, const std::string& name) {
  // The key fields are public, so the name is compared at each use; a changed name replaces the
  // whole set, including the element keys made so far.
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
  // -1 is both the default and the lower bound, so the mark for no word yet passes the clamp, and
  // a saved -5 reads as -1 too.
  return ReadInt(GetCurrentChallenge, -1, -1, std::numeric_limits<int>::max());
}
void DataManager::SetGetTodaysChallengedIndex(int v) { world().prefs().SetInt(GetCurrentChallenge, v); }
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
// The upper bound is inclusive, so the index can stand one past the last letter of an eight-letter
// word.
int DataManager::currentAlphabetIndex() const { return ReadInt(_currentAlphabetIndex, 0, 0, kMaxWordLetters); }
void DataManager::SetcurrentAlphabetIndex(int v) { world().prefs().SetInt(_currentAlphabetIndex, v); }

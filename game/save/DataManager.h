#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/save/BoolPrefKeys.h"

// Accessor of the daily word challenge's saved state. Getters read with a default and write
// nothing (a saved int outside its sane range reads as the nearest sane value: SavedNumber);
// setters write at once.
class DataManager : public eng::Component {
 public:
  static eng::Ref<DataManager> data;  // the live instance; reads empty once it is gone

  // Keys, filled when the component is made.
  std::string lastDay = "LastDay";
  std::string isChallengeCompletePrefs = "isChallengeCompletePrefs";
  std::string _currentAlphabetIndex = "_currentAlphabetIndex";
  std::string _IsAlphabetPick = "IsAlphabetPick";
  std::string currentWordIndexKey = "GetCurrentDayChellengedPrefs";

  int LastDayPlay() const;                   // day of the year (1-366) the word was chosen; 0
  void SetLastDayPlay(int v);
  bool isChallengeComplete() const;          // every letter collected; false
  void SetisChallengeComplete(bool v);
  int GetTodaysChallengedIndex() const;      // index of the current word; -1 before the first
  void SetGetTodaysChallengedIndex(int v);
  std::vector<bool> IsAlphabetPick() const;  // per letter of the current word: collected
  void IsAlphabetPick(std::vector<bool>& out) const;  // the same into `out`, keeping its room
  void SetIsAlphabetPick(const std::vector<bool>& v);
  int currentAlphabetIndex() const;          // next letter to place; 0
  void SetcurrentAlphabetIndex(int v);

  void Init() override;

 private:
  static constexpr int kMaxWordLetters = 8;  // the longest daily word, letters
  int ReadInt(const std::string& key, int def, int lo, int hi) const;
  // The stored keys of a bool or bool array named by one of the key fields above, made again
  // only if that field changed.
  static BoolPrefKeys& KeysOf(BoolPrefKeys& cached, const std::string& name);
  mutable BoolPrefKeys completeKeys_{isChallengeCompletePrefs};
  mutable BoolPrefKeys pickKeys_{_IsAlphabetPick};
};

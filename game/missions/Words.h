#pragma once
#include <vector>

#include "engine/core/Name.h"

// One word of the daily list: its letters in order, with the pickup template and the two pictures
// of each letter. Every list holds one entry per letter.
struct Words {
  std::vector<char> Alphabets;                 // the letters, in order; their count is the word length
  std::vector<eng::Name> CollectableAlphabets;  // template name of each letter's track pickup
  std::vector<bool> IsAlphabetPicked;           // the picked flags a new day starts from
  std::vector<eng::Name> GreyAlphabet;          // picture of each letter still to find
  std::vector<eng::Name> GreenAlphabet;         // picture of each letter found

  int length() const { return static_cast<int>(Alphabets.size()); }
  // Every list has one entry per letter and there is at least one letter.
  bool IsComplete() const;
};

/*
 * Checks that a word has letters and that its companion lists match.
 */
#include "game/missions/Words.h"

bool Words::IsComplete() const {
  const size_t n = Alphabets.size();
  return n > 0 && CollectableAlphabets.size() == n && IsAlphabetPicked.size() == n && GreyAlphabet.size() == n &&
         GreenAlphabet.size() == n;
}

#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/Words.h"

namespace eng {
class World;
}

// The daily word screen's template.
eng::ObjectId BuildDailyWordScreen(eng::World& w);
// The daily word's managers in the play scene: the run's manager and the word strip it shows over
// a run.
void BuildDailyWord(eng::World& w);
// The letter pickups "Letter A" ... "Letter Z": a big glowing letter with a trigger, tag "alphabet".
void RegisterDailyWordTemplates(eng::World& w);

// The daily word's part of the run's pause panel, built under `pausePanel`: `wordPanel` shows the
// word's letters (found ones green) and `pauseTimer` the countdown to the next word. Both start
// hidden; the pause control shows one of them.
struct PauseDailyWord {
  eng::ObjectId wordPanel;
  eng::ObjectId pauseTimer;
};
PauseDailyWord BuildPauseDailyWord(eng::World& w, eng::ObjectId pausePanel);

// ---- the word list
inline constexpr int kMaxDailyWordLength = 8;  // letters; the screens hold this many pictures
// "Letter A" for 'A'.
std::string LetterTemplateName(char upper);
// The words of `letters` (the dailyWords setting): capital letters, lower case raised; a word that
// is empty, too long or holds anything but A-Z is skipped with a warning. Without any usable word
// the built-in list is used, so the challenge always has a word.
std::vector<Words> MakeDailyWords(const std::vector<std::string>& letters);

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Engine.h"

// The rate-the-game prompt of the game-over screen, over the results with time standing still.
// "Rate now" opens the store page and the game never asks again; "Not now" closes it. It is paced
// (settings rateAfterRuns, rateAgainDays, rateMaxPerYear): never before the player's fourth run
// has ended, never within a week of the last prompt, at most three times in any 365 days; the
// pacing lives in the save, so a restart does not reset it. Sits beside GameOverMenu on the
// screen's root.
class RatePrompt : public eng::Component {
 public:
  // Operation names its controls and the autopilot call, spelt exactly as written.
  static constexpr const char* kRateUsYesCallBack = "rateUsYesCallBack";
  static constexpr const char* kRateUsNoCallBack = "rateUsNoCallBack";
  // Saved keys of the prompt (the runs ended are run_end::kRunsEndedKey).
  static constexpr const char* kRatedKey = "ratedTheGame";  // Prefs int: 1 once "yes" was answered
  // Prefs string: the UTC seconds of the prompts of the last 365 days, comma-separated, oldest first.
  static constexpr const char* kAskedAtKey = "rateAskedAt";

  static constexpr int64_t kDaySeconds = 24 * 3600;
  static constexpr int64_t kYearSeconds = 365 * kDaySeconds;

  RatePrompt();

  eng::ObjRef rateUsPop;  // the prompt; set with the screen's layout

  // Shows the prompt, time stopped, when it may be asked now (and notes when); false otherwise.
  bool Ask();
  // Whether the prompt may be asked now.
  bool MayAsk() const;
  bool showing() const { return rateUsPop.activeSelf(); }

  void rateUsYesCallBack();
  void rateUsNoCallBack();

 private:
  // The saved prompt times within the 365 days before `now`, oldest first. Text that is no time
  // and a time later than now (a hostile value, a clock turned back) are skipped, so a bad save
  // never keeps the prompt away for good.
  std::vector<int64_t> AskedWithinAYear(int64_t now) const;

  bool answered_ = false;  // this showing's prompt was answered
};

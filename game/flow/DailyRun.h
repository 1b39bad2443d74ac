#pragma once
#include <cstdint>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

// Today's track: the menu's "Daily run" plays a track drawn from a seed of the UTC day, the same
// for every player that day, with a best of its own for the day. Play again keeps playing it; home
// and the menu's PLAY go back to the endless run's fresh tracks. Sits on the main menu's root.
class DailyRun : public eng::Component {
 public:
  static constexpr const char* kDailyRunClicked = "DailyRunClicked";  // the menu's control
  static constexpr const char* kBestKey = "DailyRunBest";             // saved: the best score of the day below
  static constexpr const char* kBestDayKey = "DailyRunBestDay";       // saved: UTC days since 1970 of that best
  static constexpr const char* kGhostKey = "~DailyRunGhost";  // saved aside: that best run's position track

  DailyRun();

  // The seed of the UTC day `utcDay` (days since 1970): the same everywhere.
  static uint64_t SeedOfDay(int64_t utcDay);
  // Today by the world's clock, in UTC days since 1970.
  static int64_t Today(eng::World& world);
  // Today's best daily run, 0 before the first one of the day.
  static int BestToday(eng::World& world);

  // The next run of `world` is today's (or, with false, an endless run with a fresh track).
  static void Choose(eng::World& world, bool daily);
  static bool Chosen(const eng::World& world);
  // The track seed of the run about to start: today's for a daily run, else `endlessSeed`.
  static uint64_t TrackSeed(eng::World& world, uint64_t endlessSeed);
  // A run ended with `score`: a daily run's that beats today's best is kept, with its positions
  // for the ghost of the next daily runs today.
  static void RunOver(eng::World& world, int score);

  // ---- set with the layout
  eng::Ref<eng::Text> bestText;  // the control's label, with today's best once there is one

  void Init() override;

 private:
  void Clicked();
  static uint32_t chosenWorld_;  // serial of the world whose next runs are daily ones; 0 for none
};

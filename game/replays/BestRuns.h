#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

// The kind of track a kept run was played on.
enum class BestRunTrack : int32_t { Normal = 0, Daily = 1, Relaxed = 2 };

// One kept run.
struct BestRun {
  int64_t id = 0;  // its number among all runs ever kept, from 1
  int32_t score = 0;
  int32_t coins = 0;       // with their multipliers
  int64_t utcSeconds = 0;  // when it ended, s since 1970 UTC
  int32_t utcOffset = 0;   // local minus UTC then, s
  BestRunTrack track = BestRunTrack::Normal;
  uint64_t seed = 0;      // the run's track seed (the day's for a daily run)
  int64_t fromFrame = 0;  // where the run starts in its replay, frames
};

// The player's ten best runs, kept with the save, each with its replay where it fits. The list
// itself is game state (a watched replay keeps the same list); the replays and ghosts are aside
// entries (eng::Prefs::IsAside), so a replay never holds the replays kept before it.
class BestRuns {
 public:
  static constexpr const char* kListKey = "BestRuns";          // saved: the runs, best first
  static constexpr const char* kNextIdKey = "BestRunsNextId";  // saved: the next run's id, from 1
  static constexpr const char* kReplayKey = "~BestRunReplay";  // saved aside, + id: its replay
  static constexpr const char* kGhostKey = "~BestRunGhost";    // saved aside, + id: its ghost track
  static constexpr size_t kMaxRuns = 10;
  static constexpr size_t kMaxReplayChars = 64u << 10;  // a longer replay is not kept, 64 KiB
  static constexpr size_t kMaxAsideChars = 256u << 10;  // all replays and ghosts, 256 KiB
  static constexpr int64_t kLeadInFrames = 60;          // watched from this long before the run's start

  // Best first (a higher score, then the newer of two equal); damaged entries are skipped.
  static std::vector<BestRun> Load(const eng::Prefs& prefs);
  // Keeps `run` if it is among the ten best; a run with an id already kept (a revived run ending
  // again) replaces it. A new run gets the next id. What falls off the list goes with its replay;
  // past kMaxAsideChars the replays of the lowest scores, the oldest first, go. Returns the run's
  // id, 0 when it is not kept.
  static int64_t Keep(eng::Prefs& prefs, BestRun run, std::string_view replay);
  // A kept run's replay or ghost; empty when there is none.
  static std::string Replay(const eng::Prefs& prefs, int64_t id);
  static std::string Ghost(const eng::Prefs& prefs, int64_t id);
  // A ghost track for a kept run (opaque here), within the same cap.
  static void SetGhost(eng::Prefs& prefs, int64_t id, std::string_view ghost);

  // The game's side: a run starts on screen, a run ends with its result (the world's session
  // gives the replay). A revived run ending again updates its record.
  static void RunStarted(eng::World& world, eng::ComponentId run);
  static void RunEnded(eng::World& world, eng::ComponentId run, int score, int coins);
  // The id of the run that ended last in `world`, 0 when it was not kept.
  static int64_t LastKept(const eng::World& world);

 private:
  static void Save(eng::Prefs& prefs, const std::vector<BestRun>& runs);
  static void TrimAside(eng::Prefs& prefs, const std::vector<BestRun>& runs);
};

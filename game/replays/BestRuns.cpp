/*
 * Keeps a ranked list of finished runs in Prefs as one text entry, with replays and ghosts in
 * separate entries keyed by run id. RunStarted notes the run and its start frame in gRun, and
 * RunEnded builds the record, asks for the replay and hands both to Keep. Keep reloads the list,
 * inserts the run, drops what no longer fits and saves. The id it returns goes back into gRun,
 * which is how a revived run finds its own record again.
 */
#include "game/replays/BestRuns.h"

#include <algorithm>
#include <charconv>

#include "engine/services/RunReplays.h"
#include "game/flow/DailyRun.h"
#include "game/options/RunBest.h"
#include "game/track/BlockManager.h"

namespace {

// The run being played: its HUD's component, the world it is in and where it started.
struct RunOnScreen {
  eng::ComponentId run;
  uint32_t world = 0;
  int64_t startFrame = 0;
  int64_t keptId = 0;  // its record once kept, so a revived run's next end updates it
};
// Shared by RunStarted, RunEnded and LastKept, and matched by world serial, so what one world left
// here is not taken for another's.
RunOnScreen gRun;

std::string AsideKey(const char* prefix, int64_t id) { return prefix + std::to_string(id); }

template <class T>
bool Number(std::string_view& s, T& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  // from_chars does not skip blanks, hence the loop above; it also fails on a number too large for
  // the type, which rejects the whole entry.
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p == s.data()) return false;
  s.remove_prefix(static_cast<size_t>(p - s.data()));
  return true;
}

// Reads the fields in the order Save writes them, so the two must change together; text left over
// after the last field rejects the entry.
bool ParseRun(std::string_view s, BestRun& r) {
  int32_t track = 0;
  if (!Number(s, r.id) || !Number(s, r.score) || !Number(s, r.coins) || !Number(s, r.utcSeconds) ||
      !Number(s, r.utcOffset) || !Number(s, track) || !Number(s, r.seed) || !Number(s, r.fromFrame))
    return false;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (!s.empty() || r.id <= 0 || r.fromFrame < 0 || track < 0 || track > 2) return false;
  r.track = static_cast<BestRunTrack>(track);
  return true;
}

// Ids rise with time, so of two runs with 500 points, id 7 ranks before id 3.
bool Better(const BestRun& a, const BestRun& b) { return a.score != b.score ? a.score > b.score : a.id > b.id; }

size_t AsideChars(const eng::Prefs& prefs, int64_t id) {
  return BestRuns::Replay(prefs, id).size() + BestRuns::Ghost(prefs, id).size();
}

}  // namespace

std::vector<BestRun> BestRuns::Load(const eng::Prefs& prefs) {
  std::vector<BestRun> runs;
  const std::string text = prefs.GetString(kListKey);
  std::string_view rest = text;
  while (!rest.empty() && runs.size() < kMaxRuns) {
    // The last entry has no ';' after it: find then gives npos, and min turns that into the rest
    // of the text.
    const size_t end = std::min(rest.find(';'), rest.size());
    BestRun r;
    if (ParseRun(rest.substr(0, end), r) &&
        std::none_of(runs.begin(), runs.end(), [&r](const BestRun& o) { return o.id == r.id; }))
      runs.push_back(r);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::sort(runs.begin(), runs.end(), Better);
  return runs;
}

void BestRuns::Save(eng::Prefs& prefs, const std::vector<BestRun>& runs) {
  std::string text;
  for (const BestRun& r : runs) {
    if (!text.empty()) text += ';';
    text += std::to_string(r.id) + ' ' + std::to_string(r.score) + ' ' + std::to_string(r.coins) + ' ' +
            std::to_string(r.utcSeconds) + ' ' + std::to_string(r.utcOffset) + ' ' +
            std::to_string(static_cast<int32_t>(r.track)) + ' ' + std::to_string(r.seed) + ' ' +
            std::to_string(r.fromFrame);
  }
  prefs.SetString(kListKey, text);
}

int64_t BestRuns::Keep(eng::Prefs& prefs, BestRun run, std::string_view replay) {
  std::vector<BestRun> runs = Load(prefs);
  if (run.id > 0) {
    runs.erase(std::remove_if(runs.begin(), runs.end(), [&run](const BestRun& o) { return o.id == run.id; }),
               runs.end());
  } else {
    run.id = std::max<int64_t>(1, prefs.GetInt(kNextIdKey, 1));
    // With the counter missing (read as 1) and ids 4 and 9 in the list, the new run gets 10 and
    // the counter is saved as 11.
    for (const BestRun& o : runs) run.id = std::max(run.id, o.id + 1);  // a lost counter never reuses an id
    prefs.SetInt(kNextIdKey, static_cast<int32_t>(std::min<int64_t>(run.id + 1, INT32_MAX)));
  }
  runs.push_back(run);
  std::sort(runs.begin(), runs.end(), Better);
  // The lowest score falls off, and of equal lowest scores the oldest.
  while (runs.size() > kMaxRuns) {
    const BestRun gone = runs.back();
    runs.pop_back();
    prefs.DeleteKey(AsideKey(kReplayKey, gone.id));
    prefs.DeleteKey(AsideKey(kGhostKey, gone.id));
  }
  // The new run was sorted in with the others, so it may itself be the one that fell off.
  const bool kept = std::any_of(runs.begin(), runs.end(), [&run](const BestRun& o) { return o.id == run.id; });
  if (kept && !replay.empty() && replay.size() <= kMaxReplayChars)
    prefs.SetString(AsideKey(kReplayKey, run.id), replay);
  else
    prefs.DeleteKey(AsideKey(kReplayKey, run.id));  // an earlier end's replay no longer matches
  Save(prefs, runs);
  TrimAside(prefs, runs);
  // A nonzero id means the run is listed, not that its replay is still there: TrimAside may just
  // have removed it.
  return kept ? run.id : 0;
}

// Removes replays and ghosts until the total fits, while the runs stay listed. Five runs of 60000
// characters make 300000, over the cap of 262144; dropping the lowest run's leaves 240000 and the
// loop stops.
void BestRuns::TrimAside(eng::Prefs& prefs, const std::vector<BestRun>& runs) {
  size_t total = 0;
  for (const BestRun& r : runs) total += AsideChars(prefs, r.id);
  // The lowest scores first, the oldest of equal ones first: the list is best first.
  for (auto it = runs.rbegin(); it != runs.rend() && total > kMaxAsideChars; ++it) {
    // Subtracted before the deletes, because AsideChars measures the stored entries themselves.
    total -= AsideChars(prefs, it->id);
    prefs.DeleteKey(AsideKey(kReplayKey, it->id));
    prefs.DeleteKey(AsideKey(kGhostKey, it->id));
  }
}

std::string BestRuns::Replay(const eng::Prefs& prefs, int64_t id) { return prefs.GetString(AsideKey(kReplayKey, id)); }
std::string BestRuns::Ghost(const eng::Prefs& prefs, int64_t id) { return prefs.GetString(AsideKey(kGhostKey, id)); }

void BestRuns::SetGhost(eng::Prefs& prefs, int64_t id, std::string_view ghost) {
  const std::vector<BestRun> runs = Load(prefs);
  // Entries are measured and deleted by way of the listed runs, so a ghost for an unlisted id
  // would stay in the save uncounted.
  if (std::none_of(runs.begin(), runs.end(), [id](const BestRun& r) { return r.id == id; })) return;
  prefs.SetString(AsideKey(kGhostKey, id), ghost);
  TrimAside(prefs, runs);
}

void BestRuns::RunStarted(eng::World& world, eng::ComponentId run) {
  if (gRun.run == run && gRun.world == world.serial()) return;  // a revive goes on with the same run
  gRun = RunOnScreen{run, world.serial(), world.services().replays ? world.services().replays->Frame() : 0, 0};
}

void BestRuns::RunEnded(eng::World& world, eng::ComponentId run, int score, int coins) {
  if (score <= 0) return;
  const bool known = gRun.run == run && gRun.world == world.serial();
  if (!known) gRun = RunOnScreen{run, world.serial(), 0, 0};
  BestRun r;
  r.id = gRun.keptId;
  r.score = score;
  r.coins = std::max(0, coins);
  r.utcSeconds = world.clock().UtcSeconds();
  r.utcOffset = world.clock().UtcOffsetSeconds();
  eng::RunReplays* replays = world.services().replays;
  r.track = DailyRun::Chosen(world) ? BestRunTrack::Daily
            : run_best::Relaxed()   ? BestRunTrack::Relaxed
                                    : BestRunTrack::Normal;
  BlockManager* blocks = BlockManager::instance();
  r.seed = blocks ? blocks->track().seed() : world.seed();
  // A run started at frame 200 is watched from 140; one started at frame 45 from 0.
  r.fromFrame = std::max<int64_t>(0, gRun.startFrame - kLeadInFrames);
  std::vector<BestRun> runs = Load(world.prefs());
  // Settled before the replay is asked for. With a full list a new run must beat the lowest score,
  // a tie is not enough, and back() is read only when the list is full; a run already kept goes on
  // to update its record.
  const bool enters = runs.size() < kMaxRuns || score > runs.back().score || r.id > 0;
  if (!enters) return;
  std::string replay, why;
  if (replays) replay = replays->Payload(why);
  if (replay.size() > kMaxReplayChars)
    eng::Log::Info("Best runs: this run's replay (" + std::to_string(replay.size()) +
                   " characters) is too long to keep");
  gRun.keptId = Keep(world.prefs(), r, replay);
}

int64_t BestRuns::LastKept(const eng::World& world) { return gRun.world == world.serial() ? gRun.keptId : 0; }

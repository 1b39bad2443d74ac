#include "game/flow/DailyRun.h"

#include "game/ghost/PositionRecorder.h"
#include "game/menus/MainMenuScreen.h"
#include "game/options/RunBest.h"

namespace {
constexpr int64_t kSecondsPerDay = 86400;
}  // namespace

uint32_t DailyRun::chosenWorld_ = 0;

DailyRun::DailyRun() { RegisterOp(kDailyRunClicked, [this] { Clicked(); }); }

uint64_t DailyRun::SeedOfDay(int64_t utcDay) {
  // SplitMix64 of the day: neighbouring days get unrelated tracks.
  uint64_t z = static_cast<uint64_t>(utcDay) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int64_t DailyRun::Today(eng::World& world) {
  const int64_t utc = world.clock().UtcSeconds();
  return utc >= 0 ? utc / kSecondsPerDay : (utc - kSecondsPerDay + 1) / kSecondsPerDay;
}

int DailyRun::BestToday(eng::World& world) {
  eng::Prefs& prefs = world.prefs();
  if (prefs.GetInt(kBestDayKey, -1) != Today(world)) return 0;
  const int best = prefs.GetInt(kBestKey, 0);
  return best > 0 ? best : 0;
}

void DailyRun::Choose(eng::World& world, bool daily) { chosenWorld_ = daily ? world.serial() : 0; }

bool DailyRun::Chosen(const eng::World& world) { return chosenWorld_ != 0 && chosenWorld_ == world.serial(); }

uint64_t DailyRun::TrackSeed(eng::World& world, uint64_t endlessSeed) {
  return Chosen(world) ? SeedOfDay(Today(world)) : endlessSeed;
}

void DailyRun::RunOver(eng::World& world, int score) {
  // A relaxed run is measured apart from normal ones, so it never sets the day's best or its ghost.
  if (!Chosen(world) || run_best::Relaxed() || score <= BestToday(world)) return;
  world.prefs().SetInt(kBestDayKey, static_cast<int32_t>(Today(world)));
  world.prefs().SetInt(kBestKey, score);
  PositionRecorder* positions = PositionRecorder::instance();
  world.prefs().SetString(kGhostKey, positions ? positions->EncodedTrack() : std::string());
}

void DailyRun::Init() {
  if (eng::Text* text = bestText.get()) {
    const int best = BestToday(world());
    text->SetText(best > 0 ? "Daily run: best " + std::to_string(best) : "Daily run: today's track");
  }
}

void DailyRun::Clicked() {
  MainMenuScreen* menu = object().Get<MainMenuScreen>();
  if (!menu) return;
  menu->PlayButtonClicked();  // the same way into a run as PLAY, which chooses the endless run
  Choose(world(), true);
}

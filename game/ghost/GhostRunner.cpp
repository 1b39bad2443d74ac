/*
 * Chooses one recorded track on the run's first playing frame, then steps through it one frame per
 * playing frame and shows the runner's lead in metres. OfferTrack must come before that frame,
 * since ChooseTrack runs only once. A track that cannot be read, or that ran on another seed,
 * leaves racing_ false, and LateTick then does nothing more.
 */
#include "game/ghost/GhostRunner.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "game/flow/DailyRun.h"
#include "game/flow/MyGame.h"
#include "game/track/BlockManager.h"

eng::InstanceCache<GhostRunner> GhostRunner::instance_;
std::string GhostRunner::offered_;
uint32_t GhostRunner::offeredWorld_ = 0;

GhostRunner* GhostRunner::instance() { return instance_.Find(); }

void GhostRunner::OfferTrack(eng::World& world, std::string encoded) {
  offered_ = std::move(encoded);
  offeredWorld_ = offered_.empty() ? 0 : world.serial();
}

void GhostRunner::Init() { instance_ = this; }

void GhostRunner::ChooseTrack() {
  // Set before the early returns, so a run without a ghost does not search and decode again each
  // frame.
  chosen_ = true;
  BlockManager* blocks = BlockManager::instance();
  if (!blocks) return;
  // Today's best on a daily run, else a watched link's run: whichever ran on this very track.
  std::string encoded;
  // A daily best with no stored track means no ghost at all: the offered run is considered only
  // when this test fails.
  if (DailyRun::Chosen(world()) && DailyRun::BestToday(world()) > 0)
    encoded = world().prefs().GetString(DailyRun::kGhostKey, "");
  else if (offeredWorld_ == world().serial())
    encoded = offered_;
  if (encoded.empty()) return;
  std::string error;
  std::optional<PositionTrack> track = PositionTrack::Decode(encoded, error);
  if (!track || track->empty()) {
    eng::Log::Warning("The ghost to race is left out: " + (track ? std::string("it has no positions") : error));
    return;
  }
  if (track->trackSeed != blocks->track().seed()) return;  // it ran another track
  track_ = std::move(*track);
  racing_ = true;
  FindMark();
}

void GhostRunner::FindMark() {
  eng::SceneObject* plate = world().FindByName(kMarkName);
  if (!plate) return;
  markPlate_ = plate->Get<eng::Image>();
  for (eng::ObjectId id : plate->children())
    if (eng::SceneObject* child = world().Get(id))
      if (eng::Text* text = child->Get<eng::Text>()) markText_ = text;
  // Room for the longest mark at once, so the race never allocates as the lead grows.
  if (eng::Text* text = markText_.get()) {
    text->SetText("behind by 2147483647 m");
    text->SetText("");
  }
}

int GhostRunner::FormatMark(int aheadMeters, char* out, int size) {
  if (aheadMeters == 0) return std::snprintf(out, static_cast<size_t>(size), "level");
  return std::snprintf(out, static_cast<size_t>(size), "%s by %d m", aheadMeters > 0 ? "ahead" : "behind",
                       aheadMeters > 0 ? aheadMeters : -aheadMeters);
}

void GhostRunner::ShowMark() {
  // markShown_ starts at INT32_MIN, so the first lead is written even when it is 0.
  if (ahead_ == markShown_) return;
  markShown_ = ahead_;
  if (eng::Image* plate = markPlate_.get()) plate->color.a = kMarkPlateAlpha;
  eng::Text* text = markText_.get();
  if (!text) return;
  char words[32];
  const int n = FormatMark(ahead_, words, sizeof words);
  text->SetText(std::string_view(words, n > 0 ? static_cast<size_t>(n) : 0));
}

void GhostRunner::LateTick() {
  // The same clock as the recorder's: frames played, not paused, crashed or in the menus.
  if (MyGame::gameState != MyGame::GameState::Playing || world().time().delta <= 0) return;
  if (!chosen_) ChooseTrack();
  if (!racing_) return;
  // The first playing frame stays at 0, as in the recorder, so both runs are compared at the same
  // frame number.
  if (played_) frame_ += 1;
  played_ = true;
  position_ = track_.At(frame_);
  // Rounds to the nearest metre: a lead of 12.4 gives 12, and -0.4 gives 0, shown as "level".
  ahead_ = static_cast<int>(std::floor(object().position().z - position_.z + 0.5));
  ShowMark();
}

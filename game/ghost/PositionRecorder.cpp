/*
 * Thins a run's positions to keys while it is played. since_ holds the frames after the last key;
 * LateTick adds to it while one straight line still fits them all, else turns the newest held
 * frame into a key and starts again from the current one. Destroyed stores a world's first track
 * for FirstRunTrack.
 */
#include "game/ghost/PositionRecorder.h"

#include <cmath>

#include "game/flow/MyGame.h"
#include "game/track/BlockManager.h"

eng::InstanceCache<PositionRecorder> PositionRecorder::instance_;
std::string PositionRecorder::firstRun_;
uint32_t PositionRecorder::firstRunWorld_ = 0;

PositionRecorder* PositionRecorder::instance() { return instance_.Find(); }

void PositionRecorder::Init() {
  instance_ = this;
  track_.Reserve();
}

bool PositionRecorder::LineHolds(const Sample& end) const {
  const PositionTrack::Key& k = track_.keys().back();
  // Starts from the key as stored, rounded to 1/16 unit, since that is where a ghost's line will
  // start.
  const eng::Vec3 from = PositionTrack::Units(k);
  for (int i = 0; i < count_; ++i) {
    const Sample& s = since_[static_cast<size_t>(i)];
    const double t = (s.frame - k.frame) / static_cast<double>(end.frame - k.frame);
    const eng::Vec3 on = from + (end.position - from) * t;
    if (std::fabs(on.x - s.position.x) > kToleranceUnits || std::fabs(on.y - s.position.y) > kToleranceUnits ||
        std::fabs(on.z - s.position.z) > kToleranceUnits)
      return false;
  }
  return true;
}

void PositionRecorder::LateTick() {
  if (MyGame::gameState != MyGame::GameState::Playing || world().time().delta <= 0) return;
  const Sample now{frames_++, object().position()};
  if (track_.empty()) {
    if (BlockManager* blocks = BlockManager::instance()) track_.trackSeed = blocks->track().seed();
    track_.Add(now.frame, now.position);
    return;
  }
  if (track_.full()) return;  // the run outlasted the track: the ghost stops at its last key
  // With nothing held LineHolds is true, so past this test count_ is at least 1 and since_[count_
  // - 1] exists.
  if (count_ < kMaxGapFrames && LineHolds(now)) {
    since_[static_cast<size_t>(count_++)] = now;
    return;
  }
  // The line to this frame strays, or the stretch is at its longest: the frame before it ends the
  // stretch, on a line that held.
  const Sample last = since_[static_cast<size_t>(count_ - 1)];
  track_.Add(last.frame, last.position);
  count_ = 0;
  since_[static_cast<size_t>(count_++)] = now;
}

PositionTrack PositionRecorder::Track() const {
  PositionTrack copy = track_;
  if (count_ > 0) {
    const Sample& last = since_[static_cast<size_t>(count_ - 1)];
    // Add refuses on a full track, so the copy then ends at its last key.
    copy.Add(last.frame, last.position);
  }
  return copy;
}

std::string PositionRecorder::FirstRunTrack(eng::World& world) {
  if (firstRunWorld_ == world.serial()) return firstRun_;
  PositionRecorder* live = instance();
  return live && !live->track_.empty() ? live->EncodedTrack() : std::string();
}

void PositionRecorder::Destroyed() {
  // The first run with a track is the one stored for a world; later runs leave it as it is.
  if (track_.empty() || firstRunWorld_ == world().serial()) return;
  firstRun_ = EncodedTrack();
  firstRunWorld_ = world().serial();
}

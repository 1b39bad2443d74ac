#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "game/ghost/PositionTrack.h"

// Records the run's position track while the run is played: each playing frame's position of its
// object (the runner) is a candidate; a key is kept only where the straight line from the last
// key would stray more than kToleranceUnits from a frame's true position, or kMaxGapFrames have
// passed. Paused, crashed and menu frames are not the run's time. Sits on the runner's root.
class PositionRecorder : public eng::Component {
 public:
  static constexpr double kToleranceUnits = 0.1;  // units a ghost may stray from the run, default 0.1
  static constexpr int kMaxGapFrames = 120;       // frames between two keys at most, default 120 (2 s)

  static PositionRecorder* instance();

  // Frames of this run played so far.
  int32_t playingFrames() const { return frames_; }
  // The track so far with the position of the last frame played as its last key.
  PositionTrack Track() const;
  std::string EncodedTrack() const { return Track().Encode(); }
  // The first run of `world`'s session that has a track, encoded, while that is the run in
  // progress or once it has ended; empty before any. What a watched link leaves for a race.
  static std::string FirstRunTrack(eng::World& world);

  void Init() override;
  void LateTick() override;
  void Destroyed() override;

 private:
  struct Sample {
    int32_t frame;
    eng::Vec3 position;
  };
  bool LineHolds(const Sample& end) const;
  static eng::InstanceCache<PositionRecorder> instance_;
  PositionTrack track_;
  std::array<Sample, kMaxGapFrames> since_{};  // frames after the last key, oldest first
  int count_ = 0;                              // of since_
  int32_t frames_ = 0;
  static std::string firstRun_;    // the encoded first run of the world below
  static uint32_t firstRunWorld_;  // serial of that world; 0 for none
};

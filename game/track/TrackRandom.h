#pragma once
#include <cstdint>

#include "engine/core/Random.h"

// The track's own random numbers. Every draw that lays the track (which block comes next, how it
// is mirrored and filled, its coin rows, where a pickup stands and which one it is, a flight's coin
// trail) comes from the run's track seed and that thing's place in the run, never from the world's
// stream, which menus, ads and effects also draw from. So a seed lays the same whole track whatever
// else the session did before or during the run, and the n-th block is the same for every player
// however the blocks before it were played.
class TrackRandom {
 public:
  // What a stream lays; each thing of a kind gets a stream of its own by its index in the run.
  enum class Kind : uint64_t { BlockChoice = 1, BlockLayout = 2, BlockCoins = 3, Pickup = 4, FlightTrail = 5 };

  // The track seed of the run numbered `runIndex` (0 first) of a session started on `sessionSeed`:
  // each run of a start gets a fresh track, and the same start plays the same tracks again.
  static uint64_t SeedOfRun(uint64_t sessionSeed, uint64_t runIndex);
  // The stream of the `index`-th thing of `kind` on the track of `trackSeed`.
  static eng::Random Stream(uint64_t trackSeed, Kind kind, uint64_t index);

  // A new track: every count starts again from 0.
  void Start(uint64_t trackSeed);
  uint64_t seed() const { return seed_; }  // the track seed in use, default 0

  // The stream of the next pickup, and of the next flight's trail, of this track.
  eng::Random NextPickup() { return Stream(seed_, Kind::Pickup, pickups_++); }
  eng::Random NextFlight() { return Stream(seed_, Kind::FlightTrail, flights_++); }

 private:
  uint64_t seed_ = 0;
  uint64_t pickups_ = 0;  // pickups placed on this track so far
  uint64_t flights_ = 0;  // flight trails laid on this track so far
};

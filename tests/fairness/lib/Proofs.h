#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/autopilot/WaySearch.h"

// The fairness proofs over the game's block library: every block in every draw from every lane,
// every ordered pair of blocks, and every end of a jetpack flight over random tracks, at every
// speed of a run.
namespace fairness {

using namespace pilot;

// The runner's motion as the game's play scene sets it, from a world this builds and drops again.
Motion ReadGameMotion();

// The run's first block, then the library, as the game registers them.
std::vector<const track::BlockLayout*> AllBlocks();

// One case tried: what it was and what the search found.
struct Case {
  std::string what;  // "block_slalom mirrored large-bars 3, lane 2, speed 47"
  Way way;
  double speed = 0;
  int lane = 0;
  RunnerState start;
  Course course;
};

// Where the runner stands when a block's first row comes up: just past everything a block laid
// one segment earlier can hold.
double EntryZ(const Motion& m, double rootZ);

// Every draw (barricade kinds) and mirroring of `layout`, from every entry lane, at every speed.
// Calls `report` for each case; the number of cases without a way is returned.
int ProveBlock(const Motion& m, const track::BlockLayout& layout, const std::function<void(const Case&)>& report);
// Every ordered pair (a then b, one segment apart) at every speed, from every entry lane, with
// `draws` random mirrorings and barricade draws per pair (seeded by `seed`).
int ProvePair(const Motion& m, const track::BlockLayout& a, const track::BlockLayout& b, int draws, uint64_t seed,
              const std::function<void(const Case&)>& report);

// A random track as the game draws it: the first block, then `blocks` blocks from the library,
// one per segment, each mirrored and drawn at random.
std::vector<PlacedBlock> RandomTrack(const Motion& m, int blocks, uint64_t seed);

// How the game ends a flight: given the course and the z where the flight's time runs out, the z
// where it actually ends (the game may hold the runner up a little longer).
using FlightEndRule = std::function<double(const Course&, double z, double speed)>;

// `ends` random flight ends per speed over random tracks (seeded): from each, in every lane,
// a way down and on past the next block. Returns the cases without a way.
int ProveFlightEnds(const Motion& m, int ends, uint64_t seed, const FlightEndRule& rule,
                    const std::function<void(const Case&)>& report);

}  // namespace fairness

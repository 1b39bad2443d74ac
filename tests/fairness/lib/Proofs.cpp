/*
 * Builds courses from block layouts, puts a modelled runner on each and has FindWay look for
 * gestures that bring her to a goal z. Single blocks and pairs share a helper that starts her
 * running and aims past the end of the course, while flight ends start her in the air and aim a
 * fixed distance on. Each proof counts the cases without a way and hands every case to the report
 * callback if there is one.
 */
#include "fairness/lib/Proofs.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/scenes/GameContent.h"

namespace fairness {

namespace {

std::string SpeedText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The goal of a course: the runner's back past everything on it.
double GoalZ(const Motion& m, const Course& c) { return c.EndZ() + m.halfWidth + m.margin + 1; }

// Takes the course by value and moves it into the case, so the model is built on c.course, the one
// the report sees, after Finish has run on it.
Case Try(const Motion& m, Course course, int lane, double speed, double startZ, std::string what) {
  Case c;
  c.course = std::move(course);
  c.course.Finish();
  c.speed = speed;
  c.lane = lane;
  c.what = std::move(what) + ", lane " + std::to_string(lane) + ", speed " + SpeedText(speed);
  RunnerModel model(m, c.course);
  c.start = model.Running(lane, startZ, speed);
  c.way = FindWay(model, c.start, speed, GoalZ(m, c.course));
  return c;
}

}  // namespace

Motion ReadGameMotion() {
  eng::World w(eng::WorldConfig{.seed = 1});
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(w);
  autopilot::QuickStart(w);
  w.Step(1.0 / 60);
  Motion m = ReadMotion(w);
  w.Shutdown();
  MyGame::gameState = MyGame::GameState::None;
  return m;
}

std::vector<const track::BlockLayout*> AllBlocks() {
  std::vector<const track::BlockLayout*> out{&track::FirstBlock()};
  for (const track::BlockLayout& b : track::BlockLibrary()) out.push_back(&b);
  return out;
}

double EntryZ(const Motion& m, double rootZ) {
  // The latest end of any block rooted one segment back, plus the runner's half depth.
  double latest = -1e18;
  // Every block is tried as the predecessor, so one entry z fits whichever came before. If the
  // latest end were 12, with half width 0.5 and margin 0.25, the entry would be 12.75.
  for (const track::BlockLayout* b : AllBlocks()) {
    Course c;
    c.AddBlock({b, rootZ - track::kSegmentLength, false, 0});
    latest = std::max(latest, c.EndZ());
  }
  return latest + m.halfWidth + m.margin;
}

int ProveBlock(const Motion& m, const track::BlockLayout& layout, const std::function<void(const Case&)>& report) {
  int missing = 0;
  // One bit per barricade: 3 barricades give 8 draws, and with 2 mirrorings and 3 lanes 48 cases
  // per speed. The count must stay below 32 for the shift to be valid.
  const uint32_t draws = 1u << BarricadeCount(layout);
  for (double speed : m.speeds)
    for (int mirrored = 0; mirrored < 2; ++mirrored)
      for (uint32_t draw = 0; draw < draws; ++draw)
        for (int lane = 0; lane < 3; ++lane) {
          PlacedBlock b{&layout, 0, mirrored != 0, draw};
          Course course;
          course.AddBlock(b);
          Case c = Try(m, std::move(course), lane, speed, EntryZ(m, 0), Describe(b));
          if (!c.way.found) missing += 1;
          if (report) report(c);
        }
  return missing;
}

int ProvePair(const Motion& m, const track::BlockLayout& a, const track::BlockLayout& b, int draws, uint64_t seed,
              const std::function<void(const Case&)>& report) {
  int missing = 0;
  std::mt19937_64 rng(seed);
  for (double speed : m.speeds)
    for (int d = 0; d < draws; ++d) {
      // Braced initialisers run left to right, so the mirroring takes its random number before the
      // barricades do; swapping them would change the courses a seed gives.
      PlacedBlock first{&a, 0, (rng() & 1) != 0, static_cast<uint32_t>(rng())};
      PlacedBlock second{&b, track::kSegmentLength, (rng() & 1) != 0, static_cast<uint32_t>(rng())};
      for (int lane = 0; lane < 3; ++lane) {
        Course course;
        course.AddBlock(first);
        course.AddBlock(second);
        Case c = Try(m, std::move(course), lane, speed, EntryZ(m, 0), Describe(first) + " then " + Describe(second));
        if (!c.way.found) missing += 1;
        if (report) report(c);
      }
    }
  return missing;
}

std::vector<PlacedBlock> RandomTrack(const Motion& m, int blocks, uint64_t seed) {
  (void)m;
  std::mt19937_64 rng(seed);
  const std::vector<track::BlockLayout>& lib = track::BlockLibrary();
  std::vector<PlacedBlock> out;
  out.push_back({&track::FirstBlock(), 0, false, 0});
  for (int i = 1; i <= blocks; ++i)
    out.push_back({&lib[rng() % lib.size()], track::kSegmentLength * i, (rng() & 1) != 0, static_cast<uint32_t>(rng())});
  return out;
}

int ProveFlightEnds(const Motion& m, int ends, uint64_t seed, const FlightEndRule& rule,
                    const std::function<void(const Case&)>& report) {
  int missing = 0;
  std::mt19937_64 rng(seed);
  constexpr int kBlocks = 24;
  for (double speed : m.speeds) {
    for (int e = 0; e < ends; ++e) {
      const std::vector<PlacedBlock> track = RandomTrack(m, kBlocks, rng());
      Course course;
      for (const PlacedBlock& b : track) course.AddBlock(b);
      course.Finish();
      // Somewhere over the middle of the track, leaving room for the way down and on.
      std::uniform_real_distribution<double> where(track::kSegmentLength * 2, track::kSegmentLength * (kBlocks - 6));
      // Falls between 2 and 18 segments, so the goal, 3 segments past an end that isn't held up,
      // is at most 21 of the 24.
      const double due = where(rng);
      // The rule draws nothing from rng, so two calls with the same seed and different rules meet
      // the same tracks, due points and lanes. An empty rule ends the flight where it is due.
      const double end = rule ? rule(course, due, speed) : due;
      const int lane = static_cast<int>(rng() % 3);
      // The block the way down ends beyond: the one after the landing's.
      const double goal = end + 3 * track::kSegmentLength;
      Case c;
      c.course = course;
      c.speed = speed;
      c.lane = lane;
      RunnerModel model(m, c.course);
      c.start = model.FlightEnding(lane, end, speed);
      c.way = FindWay(model, c.start, speed, goal);
      // Named by the block whose rows the way got furthest into (the one the runner came down in).
      const double at = c.way.found ? end : c.way.furthestZ;
      // Blocks sit at whole multiples of the segment length, so the division gives the index, each
      // block counting from one row spacing before its first row. Say segments were 100, the first
      // row 30 ahead and rows 10 apart: 215 gives floor(1.95) = 1, and 225 gives 2. The clamp
      // keeps the index inside the track.
      const size_t in = static_cast<size_t>(std::clamp<double>(
          std::floor((at - track::kFirstRowAhead + track::kRowSpacing) / track::kSegmentLength), 0,
          static_cast<double>(track.size() - 1)));
      char buf[96];
      std::snprintf(buf, sizeof buf, "flight ends at z %.1f (due %.1f)", end, due);
      c.what = std::string(buf) + " over " + Describe(track[in]) + ", lane " + std::to_string(lane) + ", speed " +
               SpeedText(speed);
      if (!c.way.found) missing += 1;
      if (report) report(c);
    }
  }
  return missing;
}

}  // namespace fairness

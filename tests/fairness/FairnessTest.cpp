// The track is fair by proof: for every block of the library in every barricade draw and
// mirroring, from every lane, at every speed of a run, for every ordered pair of blocks and for
// flight ends over random tracks, the way search finds gestures whose path touches nothing.
// A block added to the library without a way through fails here, naming the case.
#include <gtest/gtest.h>

#include <string>

#include "fairness/lib/FlightEnd.h"
#include "fairness/lib/Proofs.h"
#include "game/track/LandingCheck.h"

using namespace fairness;

namespace {

const Motion& GameMotion() {
  static const Motion m = ReadGameMotion();
  return m;
}

// Collects the cases without a way, a line each, for the failure message.
struct Missing {
  std::string lines;
  int count = 0;
  void operator()(const Case& c) {
    if (c.way.found) return;
    if (++count <= 10) lines += "  " + c.what + ": " + Explain(c.way) + "\n";
  }
};

}  // namespace

TEST(FairnessTest, TheModelIsReadFromTheGame) {
  const Motion& m = GameMotion();
  ASSERT_EQ(m.speeds.size(), 4u);
  EXPECT_LT(m.speeds.front(), m.speeds.back());
  EXPECT_GT(m.lanes[2] - m.lanes[0], 0);
  for (const auto& shapes : m.shapes) EXPECT_FALSE(shapes.empty());
  EXPECT_GT(m.jumpSpeed, 0);
  EXPECT_GT(m.standHeight, m.rollHeight);
}

TEST(FairnessTest, EveryBlockInEveryDrawAndMirroringHasAWayFromEveryLaneAtEverySpeed) {
  for (const track::BlockLayout* b : AllBlocks()) {
    Missing missing;
    ProveBlock(GameMotion(), *b, std::ref(missing));
    EXPECT_EQ(missing.count, 0) << b->name << ":\n" << missing.lines;
  }
}

TEST(FairnessTest, EveryOrderedPairOfBlocksHasAWayAtEverySpeed) {
  Missing missing;
  uint64_t seed = 1;
  for (const track::BlockLayout* a : AllBlocks())
    for (const track::BlockLayout& b : track::BlockLibrary()) ProvePair(GameMotion(), *a, b, 2, seed++, std::ref(missing));
  EXPECT_EQ(missing.count, 0) << missing.lines;
}

TEST(FairnessTest, EveryFlightEndOverRandomTracksHasAWayDown) {
  Missing missing;
  ProveFlightEnds(GameMotion(), 2500, 7, GameFlightEnd(GameMotion()), std::ref(missing));
  EXPECT_EQ(missing.count, 0) << missing.lines;
}

TEST(FairnessTest, AFlightEndingWhereARowIsBarredInEveryLaneHasNoWayDownUnlessTheFlightGoesOn) {
  // Three large barricades abreast just before she would touch down: on the way down she can
  // neither roll nor jump, so she meets them. The game's rule flies her past before ending.
  const Motion& m = GameMotion();
  const double v = m.speeds.back();
  const double forward = m.jetpackBoost * v;
  const double bars = 1000 + track::LandingStretch(m.ceiling, m.jetpackRise * forward, forward, m.gravity) -
                      track::kLandingRoom - 4;
  Course course;
  for (int lane = 0; lane < 3; ++lane) course.Add({Kind::LargeBar, lane, bars});
  course.Finish();
  RunnerModel model(m, course);
  const Way stuck = FindWay(model, model.FlightEnding(1, 1000, v), v, bars + 300);
  EXPECT_FALSE(stuck.found);
  EXPECT_EQ(stuck.fault, Fault::LargeBar);
  EXPECT_NEAR(stuck.furthestZ, bars, 3);

  const double end = GameFlightEnd(m)(course, 1000, v);
  EXPECT_GT(end, bars);
  EXPECT_TRUE(FindWay(model, model.FlightEnding(1, end, v), v, end + 300).found);
}

TEST(FairnessTest, ABlockWithoutAWayFailsAndTheCaseNamesBlockLaneSpeedAndTheFurthestPoint) {
  // What a new block that walls the track would meet: trains abreast in every lane.
  static const track::BlockLayout wall{"block_train_wall", ".T...", ".T...", ".T..."};
  std::string first;
  const int missing = ProveBlock(GameMotion(), wall, [&](const Case& c) {
    if (!c.way.found && first.empty()) first = c.what + ": " + Explain(c.way);
  });
  EXPECT_EQ(missing, 2 * 3 * static_cast<int>(GameMotion().speeds.size()));  // every mirroring, lane and speed
  EXPECT_NE(first.find("block_train_wall"), std::string::npos) << first;
  EXPECT_NE(first.find("lane 0"), std::string::npos) << first;
  EXPECT_NE(first.find("speed "), std::string::npos) << first;
  // Row 1 stands 175 ahead of the block's root: the search got to just before the fronts.
  EXPECT_NE(first.find("furthest z 17"), std::string::npos) << first;
  EXPECT_NE(first.find("train front"), std::string::npos) << first;
}

TEST(FairnessTest, AWayFoundPlaysBackThroughTheModelWithoutAFault) {
  // The gestures a way lists carry the runner to its goal when played back frame by frame.
  const Motion& m = GameMotion();
  for (const track::BlockLayout& b : track::BlockLibrary()) {
    Course course;
    course.AddBlock({&b, 0, false, 0x5555});
    course.Finish();
    RunnerModel model(m, course);
    const double v = m.speeds[1];
    const RunnerState start = model.Running(1, EntryZ(m, 0), v);
    const Way way = FindWay(model, start, v, course.EndZ() + 4);
    ASSERT_TRUE(way.found) << b.name;
    RunnerState end;
    const int frames = way.gestures.empty() ? 0 : way.gestures.back().frame + 2;
    EXPECT_EQ(Play(model, start, v, way.gestures, frames + 400, &end), Fault::None) << b.name;
    EXPECT_GT(end.z, course.EndZ()) << b.name;
  }
}

// The real track templates against a bare character mover: what a runner meets on its way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/ContactInfo.h"
#include "game/scenes/TrackSetup.h"
#include "game/track/DestroyPointOnPlatform.h"
#include "game/track/PowerUpGenerator.h"
#include "game/track/TrackLayout.h"

using namespace eng;

namespace {

// Runs forward (and sideways toward `goalX`) under gravity, noting the tags it touches.
struct Probe : Component {
  double speed = 40, goalX = 0, vy = 0, maxY = 0;
  std::set<std::string> touched;
  void Tick() override {
    auto* mover = GetComponent<CharacterMover>();
    const double dt = world().time().delta;
    // On the ground a small downward speed keeps the mover pressed against it; in the air the fall
    // gains 120 units per second each second, or 2 per frame at 60 frames a second.
    vy = mover->isGrounded() ? -1 : vy - 120 * dt;
    // Sideways speed is capped at 30 units a second, 0.5 per frame, and the last step is cut to
    // what remains, so the probe lands on goalX without overshooting.
    const double dx = std::clamp(goalX - object().position().x, -30 * dt, 30 * dt);
    mover->Move({dx, vy * dt, speed * dt}, dt);
    maxY = std::max(maxY, object().position().y);
  }
  // A set keeps each tag once, however many frames the contact lasts.
  void Contact(const ContactInfo& c) override { touched.insert(c.otherTag.str()); }
};

class TrackTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTrackTemplates(world);
    // The first segment gives the runners a floor; without one they would fall from the start.
    ground = world.Instantiate(track::kSegmentTemplates[0]);
  }
  Probe& Runner(Vec3 at, double height = 4) {
    auto& o = world.Create("Runner");
    o.SetPosition(at);
    auto& m = o.Add<CharacterMover>();
    m.height = height;
    m.radius = 1;
    // The centre sits at half the height, so the object's position is at the runner's feet and y 0
    // means standing on the ground.
    m.center = {0, height / 2, 0};
    m.stepOffset = 0.5;
    return o.Add<Probe>();
  }
  void Place(const char* tpl, Vec3 at) { world.Get(world.Instantiate(tpl))->SetPosition(at); }
  void Run(double seconds) {
    // The cast drops a part frame: Run(1.5) is 90 steps, in which an unblocked probe covers 60
    // units.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0 / 60);
  }
  World world;
  ObjectId ground;
};

TEST_F(TrackTemplatesTest, SegmentsEndAtTheirSpawnPointWithTheRecycleMarkerThere) {
  for (const char* name : track::kSegmentTemplates) {
    SceneObject* seg = world.Get(world.Instantiate(name));
    ASSERT_NE(seg->FindChild("Spwan Point"), nullptr) << name;
    EXPECT_DOUBLE_EQ(seg->FindChild("Spwan Point")->localPosition().z, track::kSegmentLength);
    int markers = 0;
    // Only direct children are searched, so the marker has to hang straight from the segment's
    // root.
    for (ObjectId c : seg->children())
      if (world.Get(c)->Get<DestroyPointOnPlatform>()) ++markers;
    EXPECT_EQ(markers, 1) << name;
  }
}

TEST_F(TrackTemplatesTest, AStraightTrainsFrontCrashesAndItsRoofCarries) {
  Place("train_red", {0, 0, 30});
  Probe& p = Runner({0, 0, 5});
  Run(1.5);
  EXPECT_TRUE(p.touched.count("Train"));
  // Unblocked, 90 frames would carry the probe from z 5 to about 65, so ending short of 31 shows
  // that the train stopped it.
  EXPECT_LT(p.object().position().z, 31);  // the body is solid

  // Dropped onto the roof, the runner runs along it and off its end without a crash.
  Place("train_green", {7, 0, 30});
  // Starting half a unit above the roof and five past the front, this runner never has the train's
  // front ahead of it.
  Probe& q = Runner({7, track::kTrainHeight + 0.5, 35});
  Run(1.5);
  EXPECT_FALSE(q.touched.count("Train"));
  EXPECT_GT(q.object().position().z, 30 + track::kTrainLength + 10);
  EXPECT_NEAR(q.object().position().y, 0, 0.01);
}

TEST_F(TrackTemplatesTest, ASlantedTrainIsRunUpOntoItsRoof) {
  Place("train_slanted", {0, 0, 30});
  Probe& p = Runner({0, 0, 5});
  Run(2.5);
  // The message is evaluated only when the check fails, and then the set holds at least one tag,
  // so begin() is never read from an empty set.
  EXPECT_TRUE(p.touched.empty()) << *p.touched.begin();
  // The peak is held to the roof height from both sides: a runner that stayed low fails, and so
  // does one thrown above the roof.
  EXPECT_NEAR(p.maxY, track::kTrainHeight, 0.05);
  EXPECT_GT(p.object().position().z, 30 + track::kTrainLength);
}

TEST_F(TrackTemplatesTest, ALaneChangeIntoATrainsSideMeetsTheSideVolume) {
  Place("train_red", {7, 0, 10});
  // The train's front is at z 10, so a runner starting at z 20 is already beside its body and can
  // meet only the side.
  Probe& p = Runner({0, 0, 20});
  p.goalX = 7;
  Run(0.5);
  EXPECT_TRUE(p.touched.count("Side Collider"));
  EXPECT_FALSE(p.touched.count("Train"));
  // Half a second allows 15 units sideways, twice the 7 asked for, so only the train can have kept
  // the runner outside its near face.
  EXPECT_LT(p.object().position().x, 7 - track::kTrainWidth / 2);
}

TEST_F(TrackTemplatesTest, BarricadesAreJumpedOrRolledUnder) {
  struct Case {
    const char* tpl;
    double startY;      // a runner this high (falling from there) ...
    double height;      // ... and this tall
    bool crash;
  };
  const Case cases[] = {
      {"barricade_small", 0, 4, true},
      {"barricade_small", 6.5, 4, false},  // in the air over it
      {"barricade_large", 0, 4, true},
      {"barricade_large", 0, 2, false},    // rolling
  };
  for (const Case& c : cases) {
    // A world of its own for each case keeps an earlier barricade or runner out of the contacts.
    World w;
    RegisterTrackTemplates(w);
    w.Instantiate(track::kSegmentTemplates[0]);
    w.Get(w.Instantiate(c.tpl))->SetPosition({0, 0, 12});
    auto& o = w.Create("Runner");
    o.SetPosition({0, c.startY, 10});
    auto& m = o.Add<CharacterMover>();
    m.height = c.height;
    m.radius = 1;
    m.center = {0, c.height / 2, 0};
    auto& p = o.Add<Probe>();
    // Ten frames take the runner from z 10 to about 16.7, past the barricade at 12 if nothing
    // stops it. The one starting at 6.5 falls less than 2 units in that time, so it is still in
    // the air.
    for (int i = 0; i < 10; ++i) w.Step(1.0 / 60);
    // The sum is taken before the comparison, so touching either tag counts as a crash.
    const bool crashed = p.touched.count("SmallBarigade") + p.touched.count("LargeBarigade") > 0;
    EXPECT_EQ(crashed, c.crash) << c.tpl << " from " << c.startY << " at height " << c.height;
  }
}

TEST_F(TrackTemplatesTest, CoinsAndPickupsSitWhereTheRunnerMeetsThem) {
  Place("coin", {0, 0, 15});
  Probe& p = Runner({0, 0, 5});
  // Thirty frames cover 20 units, from z 5 to 25, well past the coin at 15.
  Run(0.5);
  EXPECT_TRUE(p.touched.count("Coin"));
  // The run screen puts pickups 1.2 below the ground; their volume is still at running height.
  for (const char* tpl : {"pickup_magnet", "pickup_jetpack", "pickup_doublecoins"}) {
    World w;
    RegisterTrackTemplates(w);
    w.Instantiate(track::kSegmentTemplates[0]);
    w.Get(w.Instantiate(tpl))->SetPosition({0, track::kPickupSpawnY, 15});
    auto& o = w.Create("Runner");
    o.SetPosition({0, 0, 5});
    auto& m = o.Add<CharacterMover>();
    m.height = 4;
    m.radius = 1;
    m.center = {0, 2, 0};
    auto& q = o.Add<Probe>();
    for (int i = 0; i < 30; ++i) w.Step(1.0 / 60);
    // Exactly one distinct tag: none would mean the volume was missed, two that something else was
    // touched as well.
    EXPECT_EQ(q.touched.size(), 1u) << tpl;
  }
}

}  // namespace

TEST_F(TrackTemplatesTest, APowerPickupHandedOutAgainIsWholeAndDrawnAgain) {
  auto& gen = world.Create("Generator").Add<PowerUpGenerator>();
  gen.powerUps = {world.templates().Find("pickup_jetpack")};
  // This step lets the generator make its ready copy before the objects are counted; the count
  // then shows that taking it built nothing.
  world.Step(1.0 / 60);
  const size_t objects = world.ObjectCount();
  SceneObject* pickup = gen.TakePickup(0);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(world.ObjectCount(), objects) << "one was made ready at the start";
  // One template is listed, so index 1 is out of range and gives null.
  EXPECT_EQ(gen.TakePickup(1), nullptr);
  pickup->SetActive(true);
  // Taken: the runner hides its model and flies off; later it falls behind and is switched off.
  pickup->FindChild(track::kPickupModelName)->SetActive(false);
  pickup->SetActive(false);
  SceneObject* again = gen.TakePickup(0);
  // The same object must come back, since a new copy would have a visible model anyway and the
  // last check would prove nothing.
  ASSERT_EQ(again, pickup);
  again->SetActive(true);
  EXPECT_TRUE(again->FindChild(track::kPickupModelName)->activeInHierarchy());
}

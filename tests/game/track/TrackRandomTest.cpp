// The track draws from its own stream: a seed lays the same whole track (blocks, their obstacles
// and coins, the pickups, the flights' trails) whatever else the session did before or during the
// run.
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/store/StoreManagers.h"
#include "game/track/TrackRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/autopilot/Autopilot.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/TrackTags.h"
#include "support/GameWorld.h"

namespace {

constexpr int kBlocks = 200;

struct Track {
  std::vector<std::string> blocks;  // the blocks laid, in order
  std::vector<std::string> placed;  // every obstacle, coin and pickup put on the track, sorted
  int pickups = 0;
  int laid = 0;  // blocks laid in the run, its opening ones included
};

std::string Place(const eng::SceneObject& o) {
  const eng::Vec3& p = o.position();
  return o.name() + "@" + std::to_string(std::lround(p.x * 10)) + "," + std::to_string(std::lround(p.y * 10)) + "," +
         std::to_string(std::lround(p.z * 10));
}

// Plays the run under way with the autopilot until `kBlocks` blocks are laid, noting each thing
// as it is put on the track. With `stir`, something else draws from the world's stream every frame,
// as effects and ads do.
Track PlayTrack(testsupport::GameWorld& game, bool stir) {
  eng::World& world = game.world();
  world.Create("Pilot").Add<Autopilot>();
  Track out;
  std::map<uint32_t, bool> shown;          // by object index: switched on at the last look
  std::map<uint32_t, eng::Vec3> pickupAt;  // by object index: where it was last seen
  std::vector<eng::ObjectId> found;
  auto note = [&](const eng::SceneObject& o) {  // noted where it is switched on
    bool& was = shown[o.id().index];
    if (o.activeInHierarchy() && !was) out.placed.push_back(Place(o));
    was = o.activeInHierarchy();
  };
  BlockManager* manager = BlockManager::instance();
  EXPECT_NE(manager, nullptr);
  if (!manager) return out;
  int laid = manager->blocksGenerated();
  for (int frame = 0; frame < 60 * 60 * 30 && laid < kBlocks; ++frame) {
    if (stir) world.random().NextU64();
    world.Step(1.0 / 60);
    if (BlockManager::instance() != manager) {
      ADD_FAILURE() << "the run ended after " << laid << " blocks";
      break;
    }
    if (manager->blocksGenerated() != laid) {
      laid = manager->blocksGenerated();
      if (eng::SceneObject* b = manager->tempBlock.get()) out.blocks.push_back(b->name());
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance())
      for (const eng::Ref<ObjectPooling>* pool :
           {&pools->coinPool, &pools->redTrainPool, &pools->greenTrainPool, &pools->slantTrainPool,
            &pools->smallBarricadePool, &pools->largeBarricadePool})
        if (ObjectPooling* p = pool->get())
          for (eng::ObjectId id : p->objectArrayList)
            if (eng::SceneObject* o = world.Get(id)) note(*o);
    // A pickup shown is found by its tag; one handed out again stands somewhere else.
    for (const char* tag : {track::kMagnetTag, track::kDoubleCoinTag, track::kJetpackTag}) {
      world.FindAllWithTag(eng::Name(tag), found);
      for (eng::ObjectId id : found)
        if (eng::SceneObject* o = world.Get(id)) {
          auto [at, fresh] = pickupAt.try_emplace(id.index, o->position());
          if (!fresh && at->second == o->position()) continue;
          at->second = o->position();
          out.placed.push_back(Place(*o));
          out.pickups += 1;
        }
    }
  }
  std::sort(out.placed.begin(), out.placed.end());
  out.laid = laid;
  return out;
}

}  // namespace

TEST(TrackRandomTest, ASeedLaysTheSameWholeTrackWhateverElseTheSessionDid) {
  testsupport::GameWorld straight;
  ASSERT_TRUE(straight.StartRun());
  const Track first = PlayTrack(straight, false);

  testsupport::GameWorld wandering;  // the same seed, through other screens first
  for (const char* screen : {MainMenuScreen::kStoreCallBack, MainMenuScreen::kMissionPanelClick, MainMenuScreen::kCharacterSelectCallBack}) {
    ASSERT_TRUE(wandering.Press(screen)) << screen;
    wandering.Seconds(1);
    for (const char* leave : {StoreManagers::kCloseStoreCallBack, menu_ops::kHomeBtnCallBack}) wandering.Press(leave);
    wandering.Seconds(1);
  }
  for (int i = 0; i < 1000; ++i) wandering.world().random().NextU64();
  ASSERT_TRUE(wandering.StartRun());
  const Track second = PlayTrack(wandering, true);

  ASSERT_EQ(first.laid, kBlocks);
  EXPECT_EQ(second.blocks, first.blocks);
  EXPECT_GT(first.pickups, 3);
  EXPECT_GT(first.placed.size(), 2000u);
  EXPECT_EQ(second.placed, first.placed);
}

TEST(TrackRandomTest, RunsAndThingsOfATrackGetStreamsOfTheirOwn) {
  EXPECT_EQ(TrackRandom::SeedOfRun(5, 0), TrackRandom::SeedOfRun(5, 0));
  EXPECT_NE(TrackRandom::SeedOfRun(5, 0), TrackRandom::SeedOfRun(5, 1));
  EXPECT_NE(TrackRandom::SeedOfRun(5, 0), TrackRandom::SeedOfRun(6, 0));
  using Kind = TrackRandom::Kind;
  EXPECT_EQ(TrackRandom::Stream(9, Kind::Pickup, 3).NextU64(), TrackRandom::Stream(9, Kind::Pickup, 3).NextU64());
  EXPECT_NE(TrackRandom::Stream(9, Kind::Pickup, 3).NextU64(), TrackRandom::Stream(9, Kind::Pickup, 4).NextU64());
  EXPECT_NE(TrackRandom::Stream(9, Kind::Pickup, 3).NextU64(), TrackRandom::Stream(9, Kind::BlockLayout, 3).NextU64());

  TrackRandom track;
  track.Start(9);
  const uint64_t firstPickup = track.NextPickup().NextU64();
  track.NextPickup();
  track.Start(9);  // a new run on the same track starts its counts again
  EXPECT_EQ(track.NextPickup().NextU64(), firstPickup);
}

// A long autopilot run stays flat: once the run has met everything it holds once (the blocks,
// every kind of pickup, a letter of the word, a flight with its coin trail), its frames allocate
// nothing at all. Blocks, pickups and letters come from parts already made, pools stop growing,
// and the number of objects stays put. This holds with memory-only save data and with the save
// file the desktop and headless games write, through its writer thread.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/menus/GamePlayGUI.h"
#include "game/missions/MissionRules.h"
#include "game/pickups/PlayerCollisionDetector.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/PowerUpGenerator.h"
#include "platform/core/SqlitePrefsBackend.h"
#include "platform/services/StandInServices.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

size_t PooledObjects() {
  ObjectPoolingManager* p = ObjectPoolingManager::instance();
  size_t n = 0;
  for (const Ref<ObjectPooling>* pool : {&p->coinPool, &p->redTrainPool, &p->greenTrainPool, &p->slantTrainPool,
                                          &p->smallBarricadePool, &p->largeBarricadePool})
    n += (*pool)->objectArrayList.size();
  return n;
}

constexpr int kJetpack = 2;  // PickupTaker's kind of the jetpack
// A track whose first three minutes the autopilot runs without a crash, so every measured frame
// is a frame of the run (a crash builds the game-over screen).
constexpr uint64_t kSeed = 1;

// The autopilot dodges, it does not steer for pickups: this hand takes each pickup and letter
// the moment the HUD places it, as the runner would on meeting it, so the run goes through every
// contact, every power and the word's letters.
class PickupTaker {
 public:
  explicit PickupTaker(World& w) : world_(w) {}

  void TakeWhatIsPlaced() {
    for (int kind = 0; kind < kKinds; ++kind) {
      SceneObject* o = world_.FindWithTag(kTags[kind]);
      if (!o) {
        taken_[kind] = {};  // a jetpack pickup stays where it was taken until it is passed
        continue;
      }
      if (o->id() == taken_[kind]) continue;
      taken_[kind] = o->id();
      Take(*o);
      ++counts_[kind];
    }
  }
  // Places and takes a pickup of each power, as a warm-up meets them.
  void TakeOneOfEach() {
    PowerUpGenerator* gen = PowerUpGenerator::instance();
    for (size_t i = 0; i < gen->powerUps.size(); ++i) {
      SceneObject* o = gen->TakePickup(i);
      o->SetPosition(PlayerScript::instance()->object().position() + Vec3{0, 0, 50});
      o->SetActive(true);
      Take(*o);
      if (o->tag() == Name("JatPackPower")) o->SetActive(false);
    }
  }
  int taken(int kind) const { return counts_[kind]; }
  int powers() const { return counts_[0] + counts_[1] + counts_[2]; }
  int letters() const { return counts_[3]; }

 private:
  static constexpr int kKinds = 4;
  inline static const Name kTags[kKinds] = {"MagnetPower", "DoubleCoin", "JatPackPower", "alphabet"};

  void Take(SceneObject& o) {
    PlayerScript* runner = PlayerScript::instance();
    ContactInfo info;
    info.self = runner->objectId();
    info.other = o.id();
    info.otherTag = o.tag();
    info.otherIsTrigger = true;
    runner->object().Get<PlayerCollisionDetector>()->Contact(info);
  }

  World& world_;
  ObjectId taken_[kKinds];
  int counts_[kKinds] = {};
};

// What the measured two minutes met besides the pickups.
struct Window {
  int scoreWarm = 0;
  int scoreEnd = 0;
  int missionsDone = 0;  // missions whose goal was reached inside the window
};

int MissionsWaiting(const Prefs& prefs) {
  int n = 0;
  for (int i = 0; i < mission_rules::kMissionCount; ++i) n += mission_rules::IsUnlocked(prefs, i);
  return n;
}

// A minute of warm-up, then two minutes in which no frame may allocate on the frame thread (the
// only thread of a memory-only save; a save file's writer thread allocates on its own time).
Window ExpectALongRunAllocatesNothingOnceWarm(World& world) {
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  PickupTaker hand(world);
  // A minute of warm-up, which meets each power once.
  for (int i = 0; i < 60 * 60; ++i) {
    world.Step(1.0 / 60);
    if (i == 60 * 10) hand.TakeOneOfEach();
    hand.TakeWhatIsPlaced();
  }
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  Window seen;
  seen.scoreWarm = GamePlayGUI::Instance()->score;
  const int missionsWarm = MissionsWaiting(world.prefs());

  const int frames = 60 * 120;
  const PickupTaker warm = hand;
  const size_t objectsWarm = world.ObjectCount();
  const size_t pooledWarm = PooledObjects();
  int framesAllocating = 0, recycles = 0;
  int firstAllocatingFrame = -1;
  int blocks = BlockManager::instance()->blocksGenerated();
  std::set<ObjectId> blocksUsed;
  for (int i = 0; i < frames; ++i) {
    const uint64_t before = testsupport::ThreadAllocationCount();
    world.Step(1.0 / 60);
    hand.TakeWhatIsPlaced();
    if (testsupport::ThreadAllocationCount() != before) {
      ++framesAllocating;
      if (firstAllocatingFrame < 0) firstAllocatingFrame = i;
    }
    if (BlockManager::instance()->blocksGenerated() != blocks) {
      ++recycles;
      blocks = BlockManager::instance()->blocksGenerated();
      blocksUsed.insert(BlockManager::instance()->tempBlock.id());
    }
  }
  seen.scoreEnd = GamePlayGUI::Instance()->score;
  seen.missionsDone = MissionsWaiting(world.prefs()) - missionsWarm;
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  EXPECT_EQ(framesAllocating, 0) << "the first at frame " << firstAllocatingFrame;
  EXPECT_GT(recycles, 20);
  // What the two minutes met: pickups every 15 s, a flight among them, and letters of the word.
  EXPECT_GE(hand.powers() - warm.powers(), 4);
  EXPECT_GE(hand.taken(kJetpack) - warm.taken(kJetpack), 1);
  EXPECT_GE(hand.letters() - warm.letters(), 1);
  const BlockManager& manager = *BlockManager::instance();
  EXPECT_LE(blocksUsed.size(), manager.blockTemplates.size()) << "each template's one block, used again and again";
  EXPECT_EQ(PooledObjects(), pooledWarm);
  EXPECT_EQ(world.ObjectCount(), objectsWarm);
  return seen;
}

TEST(RunSteadyStateTest, ALongAutopilotRunAllocatesNothingOnceWarm) {
  World world(WorldConfig{.seed = kSeed});
  ExpectALongRunAllocatesNothingOnceWarm(world);
}

// The game as a returning player runs it on desktop: a save file a first launch wrote, reopened,
// with the stand-in services (analytics and reminders beside it). Each key the run writes is
// already in the file, and one the run changes for the first time since the launch (a mission
// done, the daily reward) must not cost the frame an entry either. The best to beat is passed
// inside the measured window, so the "New best!" toast and its confetti are in it too.
TEST(RunSteadyStateTest, ALongRunSavingToAReturningPlayersFileAllocatesNothingOnTheFrameThread) {
  testsupport::TempDir dir;
  const std::string path = dir.File("save.db");
  constexpr int kBest = 6000;  // metres
  {
    Prefs prefs(platform::SqlitePrefsBackend::Open(path));
    WorldConfig config{.seed = kSeed, .prefs = &prefs};
    World first(config);
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(first);
    autopilot::AddSessionObjects(first, true);
    autopilot::QuickStart(first);
    for (int i = 0; i < 60 * 20; ++i) first.Step(1.0 / 60);
    first.Shutdown();
    prefs.SetInt("highScore", kBest);
    ASSERT_TRUE(prefs.Flush());
  }

  Prefs prefs(platform::SqlitePrefsBackend::Open(path));
  ASSERT_TRUE(prefs.HasKey("Mission2")) << "the first launch wrote the missions";
  ManualClock clock;
  platform::StandInServices services({path, "", false}, prefs, clock);
  WorldConfig config{.seed = kSeed, .prefs = &prefs, .clock = &clock, .services = &services.services()};
  World world(config);
  const Window seen = ExpectALongRunAllocatesNothingOnceWarm(world);
  EXPECT_LT(seen.scoreWarm, kBest);
  EXPECT_GT(seen.scoreEnd, kBest);
  EXPECT_GE(seen.missionsDone, 1) << "a mission's flag written for the first time since the launch";

  // What the run wrote reached the file as it is held in memory, byte for byte.
  ASSERT_TRUE(prefs.Flush());
  std::string reason;
  const auto saved = platform::SqlitePrefsBackend::ReadOnly(path, reason);
  ASSERT_TRUE(saved) << reason;
  const std::map<std::string, PrefValue> held(prefs.Entries().begin(), prefs.Entries().end());
  EXPECT_TRUE(*saved == held);
  EXPECT_GT(saved->at("coins").i, 0);
  world.Shutdown();
}

}  // namespace

namespace {

// At top speed more obstacles stand between the camera and the far end of the track at once than
// early on: the pools are made big enough for that, so even a long run never grows one.
TEST(RunSteadyStateTest, ThePoolsHoldTheBusiestStretchOfALongRun) {
  World world(WorldConfig{.seed = 1});
  MyGame::gameState = MyGame::GameState::None;
  RegisterGame(world);
  autopilot::AddSessionObjects(world, true);
  autopilot::QuickStart(world);
  for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60);
  const size_t pooled = PooledObjects();
  for (int i = 0; i < 60 * 60 * 14; ++i) world.Step(1.0 / 60);
  EXPECT_GT(GamePlayGUI::Instance()->score, 40000) << "top speed reached";
  EXPECT_EQ(PooledObjects(), pooled);
}

}  // namespace

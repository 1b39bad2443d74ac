/*
 * Owns one world stepped at 60 frames a second, so a test can place pooled obstacles and ask
 * whether the run has ended. The game state is static, so it is reset before the scene is built
 * and again after shutdown.
 */
#include "fairness/lib/QuickRun.h"

#include "game/autopilot/QuickStart.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/scenes/GameContent.h"
#include "game/track/BlockManager.h"
#include "game/track/BlockScript.h"
#include "game/track/ObjectPoolingManager.h"

namespace fairness {

namespace {
constexpr const char* kEmptyBlock = "block_empty_for_test";
}  // namespace

QuickRun::QuickRun(const Options& options) : world_(eng::WorldConfig{.seed = options.seed}) {
  MyGame::gameState = MyGame::GameState::None;
  world_.prefs().SetInt("Tutorial", 1);  // no prompts: they would hold the run
  RegisterGame(world_);
  world_.templates().Register(kEmptyBlock, [](eng::World& w) {
    auto& root = w.Create(kEmptyBlock);
    root.Add<BlockScript>();
    return root.id();
  });
  autopilot::AddSessionObjects(world_, options.autopilot);
  autopilot::QuickStart(world_);
  // The manager is dereferenced unchecked, so it must exist by now, and the template must already
  // be registered for Find.
  if (options.emptyTrack) BlockManager::instance()->testBlocks = {world_.templates().Find(kEmptyBlock)};
}

QuickRun::~QuickRun() {
  world_.Shutdown();
  MyGame::gameState = MyGame::GameState::None;
}

void QuickRun::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Step(1.0 / 60);
}

bool QuickRun::crashed() const { return MyGame::gameState == MyGame::GameState::GameOver; }

eng::SceneObject* QuickRun::Place(const pilot::Obstacle& o) {
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  GameManager* gm = GameManager::Instance();
  if (!pools || !gm) return nullptr;
  ObjectPooling* pool = nullptr;
  switch (o.kind) {
    case pilot::Kind::Train:
      // This generator is separate from the world's own randomness, and its unsigned overflow
      // simply wraps. From 1 it steps to 1103527590, whose bit 16 is 0, so the first train is
      // green. Bit 0 would merely alternate.
      colours_ = colours_ * 1103515245u + 12345u;
      pool = ((colours_ >> 16) & 1 ? pools->redTrainPool : pools->greenTrainPool).get();
      break;
    case pilot::Kind::Slant: pool = pools->slantTrainPool.get(); break;
    case pilot::Kind::SmallBar: pool = pools->smallBarricadePool.get(); break;
    case pilot::Kind::LargeBar: pool = pools->largeBarricadePool.get(); break;
  }
  eng::SceneObject* obj = pool ? pool->GetObject() : nullptr;
  if (!obj) return nullptr;
  // The position is set first, so the obstacle isn't switched on at an old spot. The lane must be
  // a valid index into lanePositions.
  obj->SetPosition({gm->lanePositions[static_cast<size_t>(o.lane)], 0, o.z});
  obj->SetActive(true);
  return obj;
}

}  // namespace fairness

#include "game/track/BlockManager.h"

#include "game/flow/DailyRun.h"
#include "game/flow/RunCarryOver.h"
#include "game/track/BlockScript.h"

eng::InstanceCache<BlockManager> BlockManager::instance_;

BlockManager::BlockManager() = default;

BlockManager* BlockManager::instance() { return instance_.Find(); }

void BlockManager::Init() {
  instance_ = this;
  track_.Start(world().seed());
  blockContainer = world().Create("All Blocks");
  built_.Reserve(32);
}

void BlockManager::Begin() {
  // Switched off, a copy runs none of its hooks: nothing is drawn or placed until it is used.
  for (eng::TemplateId tpl : blockTemplates)
    if (!built_.TakeFree(world(), tpl)) built_.Make(world(), tpl, blockContainer.id(), false);
  // When firstBlock is also listed in blockTemplates, the spare made above is found and no second
  // one is built.
  if (firstBlock && !built_.TakeFree(world(), firstBlock)) built_.Make(world(), firstBlock, blockContainer.id(), false);
}

void BlockManager::StartTrack() {
  uint64_t run = 0;
  if (RunCarryOver* keep = RunCarryOver::Instance()) run = keep->runsStarted++;
  // Today's track is drawn from the day's seed, for every player alike.
  track_.Start(DailyRun::TrackSeed(world(), TrackRandom::SeedOfRun(world().seed(), run)));
}

void BlockManager::GenerateBlock(const eng::Vec3& position) {
  eng::TemplateId tpl = 0;
  if (!testBlocks.empty()) {
    if (count < 0 || static_cast<size_t>(count) >= testBlocks.size()) count = 0;
    tpl = testBlocks[static_cast<size_t>(count)];
    count = (count + 1) % static_cast<int>(testBlocks.size());
  } else if (isFirstBlock) {
    tpl = firstBlock;
    isFirstBlock = false;
  } else {
    if (blockTemplates.empty()) {
      eng::Log::Error("BlockManager: no block templates");
      return;
    }
    eng::Random choice =
        TrackRandom::Stream(track_.seed(), TrackRandom::Kind::BlockChoice, static_cast<uint64_t>(generated_));
    tpl = blockTemplates[static_cast<size_t>(choice.Range(0, static_cast<int>(blockTemplates.size())))];
  }
  eng::SceneObject* block = built_.TakeFree(world(), tpl);
  if (block) {
    block->SetPosition(position);
    block->SetRotation(eng::Quat{});
    block->SetActive(true);
  } else {
    block = built_.Make(world(), tpl, blockContainer.id(), true);
    if (!block) return;
    block->SetPosition(position);
    block->SetRotation(eng::Quat{});
  }
  // Seeded before its Begin lays it: the block's mirroring, obstacles and coins follow its place.
  if (BlockScript* script = block->Get<BlockScript>())
    script->SeedLayout(track_.seed(), static_cast<uint64_t>(generated_));
  tempBlock = eng::ObjRef(*block);
  generated_ += 1;
}

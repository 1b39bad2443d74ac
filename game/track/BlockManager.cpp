#include "game/track/BlockManager.h"

eng::InstanceCache<BlockManager> BlockManager::instance_;

BlockManager::BlockManager() = default;

BlockManager* BlockManager::instance() { return instance_.Find(); }

void BlockManager::Init() {
  instance_ = this;
  blockContainer = world().Create("All Blocks");
  built_.reserve(32);
}

void BlockManager::Begin() {
  // Switched off, a copy runs none of its hooks: nothing is drawn or placed until it is used.
  for (eng::TemplateId tpl : blockTemplates)
    if (!TakeFinished(tpl)) Make(tpl, false);
  if (firstBlock && !TakeFinished(firstBlock)) Make(firstBlock, false);
}

eng::SceneObject* BlockManager::Make(eng::TemplateId tpl, bool active) {
  eng::SceneObject* block = world().Get(world().Instantiate(tpl, blockContainer.id(), active));
  if (block) built_.push_back({tpl, world().templates().RevisionOf(tpl), eng::ObjRef(*block)});
  return block;
}

eng::SceneObject* BlockManager::TakeFinished(eng::TemplateId tpl) {
  const uint32_t revision = world().templates().RevisionOf(tpl);
  for (const Built& b : built_)
    if (b.tpl == tpl && b.revision == revision)
      if (eng::SceneObject* o = b.block.get(); o && !o->activeSelf()) return o;
  return nullptr;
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
    tpl = blockTemplates[static_cast<size_t>(world().random().Range(0, static_cast<int>(blockTemplates.size())))];
  }
  eng::SceneObject* block = TakeFinished(tpl);
  if (block) {
    block->SetPosition(position);
    block->SetRotation(eng::Quat{});
    block->SetActive(true);
  } else {
    block = Make(tpl, true);
    if (!block) return;
    block->SetPosition(position);
    block->SetRotation(eng::Quat{});
  }
  tempBlock = eng::ObjRef(*block);
  generated_ += 1;
}

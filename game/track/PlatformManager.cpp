/*
 * Lays the first segments one at a time from a timed sequence, then moves those same segments
 * forward as they are passed. spawnPoint links both stages: each placement reads it for the
 * segment's root, then advances it to that segment's end marker. Both stages also ask BlockManager
 * for a block at the segment just placed.
 */
#include "game/track/PlatformManager.h"

#include "game/track/BlockManager.h"
#include "game/track/PowerUpGenerator.h"
#include "game/track/TrackLayout.h"

eng::InstanceCache<PlatformManager> PlatformManager::instance_;

PlatformManager::PlatformManager() { segments_.reserve(8); }

PlatformManager* PlatformManager::instance() { return instance_.Find(); }

void PlatformManager::Init() { instance_ = this; }

void PlatformManager::gameStartFunction() {
  // StartTrack comes before the sequence, since each segment the sequence lays calls
  // GenerateBlock.
  if (BlockManager* blocks = BlockManager::instance()) blocks->StartTrack();
  spawnPoint = startPos;
  StartSequence(GenerateInitialPlatforms());
}

eng::Sequence PlatformManager::GenerateInitialPlatforms() {
  for (int i = 0; i < minNoOfPlatform; ++i) {
    // Count is never reset, so a second start in one scene runs out of templates: stop there
    // rather than read past the list.
    if (Count < 0 || static_cast<size_t>(Count) >= platform.size()) {
      eng::Log::Error("PlatformManager: no segment template left to lay");
      co_return;
    }
    eng::TemplateId tpl = platform[static_cast<size_t>(Count)];
    Count += 1;
    eng::ObjectId id = world().Instantiate(tpl);
    eng::SceneObject* seg = world().Get(id);
    if (!seg) co_return;
    seg->SetPosition(spawnPoint);
    seg->SetRotation(eng::Quat{});
    segments_.push_back(eng::ObjRef(*seg));
    // Read after SetPosition, because the marker's world position follows its root; without a
    // marker spawnPoint stays put and the next segment lands on this one.
    if (eng::SceneObject* sp = seg->FindChild(track::kSpawnPointName))
      spawnPoint = sp->position();
    else
      eng::Log::Error("PlatformManager: segment without a \"Spwan Point\"");
    if (BlockManager* blocks = BlockManager::instance()) blocks->GenerateBlock(seg->position());
    co_await eng::WaitSeconds(kLayInterval);
  }
}

void PlatformManager::RePosition(eng::ObjectId segmentRoot) {
  eng::SceneObject* seg = world().Get(segmentRoot);
  if (!seg) return;
  seg->SetPosition(spawnPoint);
  if (eng::SceneObject* sp = seg->FindChild(track::kSpawnPointName)) spawnPoint = sp->position();
  recycles_ += 1;
  if (BlockManager* blocks = BlockManager::instance()) blocks->GenerateBlock(seg->position());
  // spawnPoint has already advanced here, so the generator gets the far end of the moved segment,
  // not its root.
  if (PowerUpGenerator* power = PowerUpGenerator::instance()) power->GenerateRandomPower(spawnPoint);
}

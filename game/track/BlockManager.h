#pragma once
#include <vector>

#include "engine/Engine.h"
#include "game/track/TemplatePool.h"
#include "game/track/TrackRandom.h"

// Places one obstacle block on every segment laid or recycled: the first block of the run, then
// blocks drawn at random (or, while testing, a fixed list in order). The draws come from the run's
// own track stream (TrackRandom), so a track seed always lays the same blocks.
class BlockManager : public eng::Component {
 public:
  BlockManager();
  // The live manager: set at Init, found in the scene when empty.
  static BlockManager* instance();

  eng::TemplateId firstBlock = 0;             // the run's first block; set with the scene
  std::vector<eng::TemplateId> blockTemplates;  // drawn at random afterwards; set with the scene
  std::vector<eng::TemplateId> testBlocks;    // when not empty, used in order instead; normally empty
  eng::ObjRef blockContainer;                 // "All Blocks", made at Init; every block goes under it
  int count = 0;                              // next entry of testBlocks
  eng::ObjRef tempBlock;                      // the block created last
  bool isFirstBlock = true;                   // the next block is the run's first

  // Lays one block rooted at a world position (a segment's root): a finished block of the chosen
  // template switched on again, or a new one when all of them are still at work.
  void GenerateBlock(const eng::Vec3& position);
  int blocksGenerated() const { return generated_; }

  // A run begins on this track: its seed is today's for a daily run, else the session seed's next.
  void StartTrack();
  TrackRandom& track() { return track_; }

  void Init() override;
  // Makes one switched-off block of every template the scene set, so the run's recycles find one
  // ready instead of building it mid-run.
  void Begin() override;

 private:
  static eng::InstanceCache<BlockManager> instance_;
  int generated_ = 0;
  TemplatePool built_;  // every block made; a switched-off one is finished and free
  TrackRandom track_;   // the run's track stream; until StartTrack, the world seed's
};

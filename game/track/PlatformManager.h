#pragma once
#include <vector>

#include "engine/Engine.h"

// Lays the ring of ground segments at the start of a run and moves each passed segment to the
// front of the track, where it gets a new obstacle block. Segments are never created after the
// start nor destroyed during a run.
class PlatformManager : public eng::Component {
 public:
  static constexpr double kLayInterval = 0.3;  // scaled seconds between the initial segments

  PlatformManager();
  // The live manager: set at Init, found in the scene when empty.
  static PlatformManager* instance();

  eng::Vec3 startPos;                     // where the root of the first segment goes; set with the scene
  std::vector<eng::TemplateId> platform;  // templates of the initial segments, in order; set with the scene
  eng::Vec3 spawnPoint;                   // where the next segment's root goes
  int minNoOfPlatform = 4;                // segments laid at the start, and kept for the whole run
  int Count = 0;                          // next template of `platform`; never reset

  // Starts laying the track; once per scene load.
  void gameStartFunction();
  // Moves a segment (its root) to the front of the track; called by its recycle marker.
  void RePosition(eng::ObjectId segmentRoot);
  eng::Sequence GenerateInitialPlatforms();

  // The segments laid so far, in laying order (for the autopilot and tests).
  const std::vector<eng::ObjRef>& segments() const { return segments_; }
  int recycleCount() const { return recycles_; }  // RePosition calls so far

  void Init() override;

 private:
  static eng::InstanceCache<PlatformManager> instance_;
  std::vector<eng::ObjRef> segments_;
  int recycles_ = 0;
};

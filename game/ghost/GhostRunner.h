#pragma once
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ghost/PositionTrack.h"

// The ghost a run races: a recorded run on the same track (today's best daily run, or the run of a
// watched link), placed each frame where that run was after as many playing frames. It is only a
// position for the renderer and the HUD's mark: no object, no collider, nothing the run can touch
// or that a replay's digest could tell apart. The HUD's mark (a plate named kMarkName with a text
// child) says "ahead by N m" or "behind by N m"; without a ghost it stays an empty, clear plate, so
// the HUD looks the same to a replay either way. Sits on the runner's root, beside its recorder.
class GhostRunner : public eng::Component {
 public:
  static constexpr double kAirborneUnits = 0.6;  // height above which the ghost shows its jump pose, units
  static constexpr const char* kMarkName = "GhostMark";  // the HUD's mark: its plate, with the words below it
  static constexpr float kMarkPlateAlpha = 0.85f;        // the plate's opacity while racing, default 0.85

  static GhostRunner* instance();
  // `encoded` (a PositionTrack), the run a watched link played, races the runs of `world` on its
  // track: the first run of a page started on the link's seed ("Play this track").
  static void OfferTrack(eng::World& world, std::string encoded);

  // ---- set with the scene
  eng::ObjRef model;  // the runner's model: the ghost wears her look, in a pose of its own

  bool racing() const { return racing_; }
  // Where the ghost's root is now, world units.
  const eng::Vec3& position() const { return position_; }
  bool airborne() const { return position_.y > kAirborneUnits; }
  // Playing frames of the run so far: the ghost's clock.
  int32_t frame() const { return frame_; }
  // The runner's lead over the ghost along the track, whole metres; negative behind.
  int aheadMeters() const { return ahead_; }
  // The ghost's run has ended (it stays where it ended).
  bool finished() const { return racing_ && frame_ > track_.endFrame(); }
  // "ahead by 12 m", "behind by 3 m", "level" (within half a metre), into `out`; its length.
  static int FormatMark(int aheadMeters, char* out, int size);

  void Init() override;
  void LateTick() override;

 private:
  void ChooseTrack();
  void FindMark();
  void ShowMark();
  static eng::InstanceCache<GhostRunner> instance_;
  PositionTrack track_;
  bool chosen_ = false;  // the run has started and its ghost, if any, is chosen
  bool racing_ = false;
  eng::Vec3 position_;
  int32_t frame_ = 0;    // playing frames before this one
  bool played_ = false;  // a playing frame has passed
  int ahead_ = 0;
  eng::Ref<eng::Text> markText_;    // found on the HUD when a race starts
  eng::Ref<eng::Image> markPlate_;
  int markShown_ = INT32_MIN;       // the lead the mark says; INT32_MIN before it says any
  static std::string offered_;    // a link's run, racing the runs on its track
  static uint32_t offeredWorld_;  // serial of the world it waits in; 0 for none
};

#pragma once
#include "engine/Engine.h"
#include "engine/physics/CharacterMover.h"

// Moves the runner: forward at the run's speed, sideways between the three lanes, up in a jump,
// down in a roll (or a slam from the air), and up to a fixed height while the jetpack is on. It
// drives the character mover on its own object and adds its own gravity; its frame step runs only
// while a run is being played. The gesture recognisers call the four swipe operations.
class PlayerScript : public eng::Component {
 public:
  static constexpr float kTerminalFallSpeed = 80;  // units/s
  static constexpr float kSlamGravity = 1000;      // units/s², while slamming down from the air
  static constexpr double kRollSeconds = 0.55;     // a roll's length, until the run clip plays
  static constexpr double kLaneChangeRunSeconds = 0.2;  // a grounded lane change plays the run clip this soon
  static constexpr double kSlideSeconds = 0.2;     // the short slide flag after a down swipe
  static constexpr double kJetpackRise = 0.8;      // upward share of the boosted forward speed at a take-off

  PlayerScript();
  // The live runner: set at Init, found in the scene when empty.
  static PlayerScript* instance();
  // Units/s forward now: the run's speed with the jetpack's boost and the player's pace.
  double ForwardSpeed() const { return static_cast<double>(speed) * speedBoostDueToJetPack * paceScale; }

  // ---- fields, in declaration order
  eng::ObjRef myTransform;                 // the runner's root (own object), at Init
  eng::ObjRef playerFBX;                   // the runner model with meshes::kRunnerClips; set with the scene
  eng::ObjRef vantrelFBX;                  // the rider model; only ever switched off; set with the scene
  eng::ObjRef jetPackObject;               // the jetpack model, shown while flying; set with the scene
  eng::Ref<eng::CharacterMover> controller;  // moves the runner, reports ground contact; set with the scene
  float speed = 0;                           // forward speed, units/s; the startSpeed setting at Begin
  bool isGrounded = false;                 // ground contact as read at the start of the last Tick
  int currentLane = 1;                     // target lane: 0 left, 1 middle, 2 right
  int previousLane = 1;                    // lane before the last lane change; currentLane at Begin
  int isJetPackActive = 0;                 // 1 while the jetpack is on
  float speedBoostDueToJetPack = 1;        // forward factor: 1, or the jetpackSpeedFactor setting while flying
  float paceScale = 1;                     // forward factor: 1, or the relaxed pace (0.8) the player chose
  bool isRolling = false;                  // a roll is in progress
  float gravity = 0;                       // units/s² now; the runnerGravity setting at Begin, 1000 in a slam
  eng::Vec3 moveDirection;                 // units/s, the velocity handed to the mover
  bool hasJumpedFromGround = false;        // left the ground by a jump or take-off, not landed yet
  bool jumpJustPressed = false;            // a jump since the last Tick: skip the ground reset once
  bool isSliding = false;                  // the short slide flag, 0.2 s after a down swipe
  // The mover's box follows the roll, so a rolling runner passes under a high barrier.
  float standingHeight = 4;                // units, the mover's height while not rolling; default 4
  float rollingHeight = 2;                 // units, while rolling: the lowest box radius 1 allows,
                                           // under a high barrier's bar (from 2.2); default 2

  // ---- operations
  void UpSwiped();     // jump
  void DownSwiped();   // roll, or slam when airborne
  void LeftSwiped();   // lane change left
  void RightSwiped();  // lane change right
  void WaitSlide();    // scheduled 0.2 s after a down swipe: clears the slide flag
  // A take-off ends a roll or slam at once: the model that would end it is hidden for the flight,
  // which cancels its pending end.
  void EndRollForFlight();

  void Init() override;
  void Begin() override;
  void Tick() override;

 private:
  void FitMoverToPose();
  void StopFootsteps();
  void PlayJumpSoundOnRunScreen();
  static eng::InstanceCache<PlayerScript> instance_;
};

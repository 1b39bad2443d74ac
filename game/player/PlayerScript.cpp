/*
 * Turns swipes into lane, jump and roll state, and that state into one mover step per played Tick.
 * The swipe methods set fields such as currentLane, moveDirection and gravity; Tick reads them,
 * moves the runner, then handles the landing. The return to the run clip goes through
 * PlayerAnimationController's delayed operation, which a jump cancels and a roll restarts. Begin
 * has to load speed and gravity from the settings before the first Tick uses them.
 */
#include "game/player/PlayerScript.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/audio/SoundManager.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerAnimationController.h"
#include "game/settings/GameSettings.h"

namespace {
const eng::Name& JumpClip() { static const eng::Name n(meshes::kJumpClip); return n; }
const eng::Name& RollClip() { static const eng::Name n(meshes::kRollClip); return n; }
const eng::Name& PlayRunOp() {
  static const eng::Name n(PlayerAnimationController::kPlayRunAnimation);
  return n;
}
const eng::Name& WaitSlideOp() { static const eng::Name n("WaitSlide"); return n; }

bool IsGameOver() { return MyGame::gameState == MyGame::GameState::GameOver; }
bool JetpackOn() {
  PlayerPowerManager* p = PlayerPowerManager::instance();
  return p && p->isJetpackEnabled;
}
bool JetpackJustOff() {
  PlayerPowerManager* p = PlayerPowerManager::instance();
  return p && p->isJetPackJustTurnedOff;
}
}  // namespace

eng::InstanceCache<PlayerScript> PlayerScript::instance_;

// Delayed calls find WaitSlide by this name, so it is registered before DownSwiped can schedule
// it.
PlayerScript::PlayerScript() { RegisterOp(WaitSlideOp(), [this] { WaitSlide(); }); }

PlayerScript* PlayerScript::instance() { return instance_.Find(); }

void PlayerScript::Init() {
  instance_ = this;
  myTransform = object();
  if (!controller) controller = object().Get<eng::CharacterMover>();
}

void PlayerScript::Begin() {
  jetPackObject.SetActive(false);
  previousLane = currentLane;
  gravity = Settings().runnerGravity;
  speed = Settings().startSpeed;
  paceScale = player_options::RelaxedSpeed() ? player_options::kRelaxedPace : 1;
  FitMoverToPose();
}

void PlayerScript::Tick() {
  if (MyGame::gameState != MyGame::GameState::Playing) {
    StopFootsteps();
    return;
  }
  eng::CharacterMover* mover = controller.get();
  GameManager* gm = GameManager::Instance();
  if (!mover || !gm) return;
  const double dt = world().time().delta;
  const bool jetpack = JetpackOn();

  isGrounded = mover->isGrounded();
  if (jetpack) StopFootsteps();
  FitMoverToPose();

  // Ground contact rebuilds the velocity from scratch, which also drops fall speed gathered from
  // gravity; in the air the last velocity carries on. Right after a jump this is skipped, or the
  // upward speed from UpSwiped would be lost. At speed 20, boost 1 and pace 0.8 the runner goes
  // forward at 16 units/s.
  if (mover->isGrounded() && !jumpJustPressed) {
    const double b = speedBoostDueToJetPack;
    eng::Vec3 local{0, b * isJetPackActive * kJetpackRise, b};
    moveDirection = object().rotation().Rotate(local) * (static_cast<double>(speed) * paceScale);
  }
  jumpJustPressed = false;
  if (!jetpack) moveDirection.y -= gravity * dt;
  moveDirection.y = std::max(-static_cast<double>(kTerminalFallSpeed), moveDirection.y);

  // The lane slide goes through the mover with the forward move, so it stops at solid train
  // sides instead of passing into them.
  eng::SceneObject& self = object();
  const int lane = std::clamp(currentLane, 0, 2);
  const double goalX = gm->lanePositions[static_cast<size_t>(lane)];
  // The slide is measured from where the forward move alone would leave x, then capped. With 3
  // units to go, a laneChangeSpeed of 15 and a 0.02 s frame, the step is 0.3; the last step is
  // just what remains, so it doesn't overshoot the lane.
  const double xAfterMove = self.position().x + moveDirection.x * dt;
  const double maxStep = Settings().laneChangeSpeed * dt;
  const double steer = std::clamp(goalX - xAfterMove, -maxStep, maxStep);
  eng::Vec3 displacement = moveDirection * dt;
  displacement.x += steer;
  mover->Move(displacement, dt);

  eng::Vec3 pos = self.position();
  // Height is limited after the move, since gravity is off during a flight and would not stop the
  // rise.
  const double clampedY = std::clamp(pos.y, 0.0, static_cast<double>(Settings().flightCeiling));
  if (clampedY != pos.y) {
    pos.y = clampedY;
    self.SetPosition(pos);
  }

  // A flight that took off without leaving the ground in its first frame has no jump to land
  // from; its descent still ends at the ground, or jumps and rolls would stay refused all run.
  if ((hasJumpedFromGround || JetpackJustOff()) && mover->isGrounded()) {
    eng::Log::Info("Has Touched Ground");
    hasJumpedFromGround = false;
    // Gravity still differs after a slam, and then the roll clip runs on until its own delayed
    // end. The test has to come before gravity is restored below.
    if (gravity == Settings().runnerGravity)
      if (PlayerAnimationController* anim = PlayerAnimationController::instance()) anim->PlayRunAnimation();
    if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->isJetPackJustTurnedOff = false;
    gravity = Settings().runnerGravity;
  }

  if (!mover->isGrounded()) {
    StopFootsteps();
  } else if (SoundManager* sound = SoundManager::Instance()) {
    if (!sound->OtherLoopPlaying()) sound->Play_OtherLoop(sound->horseFootSound);
  }
}

void PlayerScript::UpSwiped() {
  eng::CharacterMover* mover = controller.get();
  if (IsGameOver() || JetpackOn() || JetpackJustOff() || !mover || !mover->isGrounded()) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  PlayJumpSoundOnRunScreen();
  jumpJustPressed = true;
  moveDirection.y += Settings().jumpSpeed;
  // A replay pending from a lane change or roll would cut the jump clip short. Landing calls
  // PlayRunAnimation instead, which also ends a roll whose timed end is cancelled here.
  if (PlayerAnimationController* anim = PlayerAnimationController::instance()) anim->CancelInvoke(PlayRunOp());
  // One clip plays at a time, so starting the jump clip is what stops the run clip.
  if (auto* animator = playerFBX.Get<eng::Animator>()) animator->Play(JumpClip());
  hasJumpedFromGround = true;
}

void PlayerScript::DownSwiped() {
  if (IsGameOver() || JetpackJustOff() || JetpackOn()) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->StopOneShot();
  PlayJumpSoundOnRunScreen();
  eng::CharacterMover* mover = controller.get();
  // Only an airborne swipe slams; after a jump, the landing step in Tick restores normal gravity.
  if (mover && !mover->isGrounded()) gravity = kSlamGravity;
  isSliding = true;
  isRolling = true;
  moveDirection.y -= Settings().jumpSpeed;
  if (auto* animator = playerFBX.Get<eng::Animator>()) animator->Play(RollClip());
  if (PlayerAnimationController* anim = PlayerAnimationController::instance()) {
    // Restarting the timer gives a second down swipe its full roll; the first one's end would
    // otherwise cut it short.
    anim->CancelInvoke(PlayRunOp());
    anim->Invoke(PlayRunOp(), kRollSeconds);
  }
  Invoke(WaitSlideOp(), kSlideSeconds);
}

void PlayerScript::RightSwiped() {
  if (IsGameOver() || currentLane >= 2) return;
  previousLane = currentLane;
  PlayJumpSoundOnRunScreen();
  currentLane += 1;
  // Off the ground no replay is scheduled, so a lane change doesn't cut the jump clip short.
  if (isGrounded)
    if (PlayerAnimationController* anim = PlayerAnimationController::instance()) anim->Invoke(PlayRunOp(), kLaneChangeRunSeconds);
}

void PlayerScript::LeftSwiped() {
  if (IsGameOver() || currentLane <= 0) return;
  previousLane = currentLane;
  PlayJumpSoundOnRunScreen();
  currentLane -= 1;
  if (isGrounded)
    if (PlayerAnimationController* anim = PlayerAnimationController::instance()) anim->Invoke(PlayRunOp(), kLaneChangeRunSeconds);
}

void PlayerScript::WaitSlide() { isSliding = false; }

void PlayerScript::EndRollForFlight() {
  isRolling = false;
  gravity = Settings().runnerGravity;  // no slam left for the descent
  FitMoverToPose();
}

void PlayerScript::FitMoverToPose() {
  eng::CharacterMover* mover = controller.get();
  if (!mover) return;
  const double h = isRolling ? rollingHeight : standingHeight;
  if (mover->height != h) {
    mover->height = h;
    // A centre at half the height keeps the bottom of the box at the object's origin: height 4
    // gives 2, height 2 gives 1, so the feet stay put in a roll.
    mover->center = {0, h / 2, 0};
  }
}

void PlayerScript::StopFootsteps() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopOtherLoop();
}

void PlayerScript::PlayJumpSoundOnRunScreen() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->currentState != ScreenState::HUDController) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->_jumpSound);
}

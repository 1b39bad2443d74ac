#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/GameOverPannel.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"

namespace {

// The object lies on the game-over screen (the pause panel has a play-again control too).
bool OnGameOverScreen(eng::World& w, eng::ObjectId id) {
  for (eng::SceneObject* o = w.Get(id); o; o = o->parentObject())
    if (o->Get<GameOverPannel>()) return true;
  return false;
}

}  // namespace

eng::Ref<Autopilot> Autopilot::instance_;

Autopilot* Autopilot::instance() { return eng::FindCached(instance_); }

void Autopilot::Init() {
  instance_ = this;
  buttons_.reserve(32);
}

void Autopilot::LateTick() {
  FeedDue();
  if (MyGame::gameState == MyGame::GameState::GameOver) {
    PressGameOverControls();
    return;
  }
  nextPressAt_ = 0;
  if (MyGame::gameState == MyGame::GameState::Playing) Play();
}

void Autopilot::FeedDue() {
  eng::Input& in = world().input();
  const int64_t now = static_cast<int64_t>(world().time().frame);
  int kept = 0;
  for (int i = 0; i < pendingCount_; ++i) {
    const Pending& p = pending_[static_cast<size_t>(i)];
    if (p.frame > now) {
      pending_[static_cast<size_t>(kept++)] = p;
      continue;
    }
    switch (p.kind) {
      case Pending::Down: in.FeedPointerDown(p.pos); break;
      case Pending::Move: in.FeedPointerMove(p.pos); break;
      case Pending::Up: in.FeedPointerUp(p.pos); break;
    }
  }
  pendingCount_ = kept;
}

void Autopilot::Play() {
  const int64_t now = static_cast<int64_t>(world().time().frame);
  if (now < busyUntil_ || pendingCount_ > 0) return;
  PlayerScript* runner = PlayerScript::instance();
  if (!runner || !runner->object().activeInHierarchy()) return;
  const eng::Vec3 pos = runner->object().position();
  PilotPlanner::Runner r;
  r.z = pos.z;
  r.y = pos.y;
  r.lane = runner->currentLane;
  if (GameManager* gm = GameManager::Instance()) {
    const int lane = std::clamp(r.lane, 0, 2);
    r.changingLane = std::fabs(pos.x - gm->lanePositions[static_cast<size_t>(lane)]) > 0.5;
  }
  eng::CharacterMover* mover = runner->controller.get();
  r.grounded = mover && mover->isGrounded();
  r.rolling = world().time().time < rollUntil_;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  r.flying = runner->isJetPackActive != 0 || (powers && powers->isJetpackEnabled);
  r.speed = runner->speed * runner->speedBoostDueToJetPack;
  scan_.ScanPools(pos.z - 60);
  const PilotPlanner::Gesture g = PilotPlanner::Decide(r, scan_);
  if (g == PilotPlanner::Gesture::None) return;
  if (g == PilotPlanner::Gesture::Down) rollUntil_ = world().time().time + kRollSeconds;
  Swipe(g);
}

eng::Vec2 Autopilot::SwipeStart() const {
  // The lower middle of the screen, away from the HUD's buttons along the top and sides.
  const eng::Input& in = world().input();
  eng::Vec2 p{in.screenWidth() * 0.5f, in.screenHeight() * 0.4f};
  if (world().ui().IsOverUi(p)) p.y = in.screenHeight() * 0.25f;
  return p;
}

void Autopilot::Swipe(PilotPlanner::Gesture g) {
  eng::Vec2 d;
  switch (g) {
    case PilotPlanner::Gesture::Left: d = {-kSwipePixels, 0}; break;
    case PilotPlanner::Gesture::Right: d = {kSwipePixels, 0}; break;
    case PilotPlanner::Gesture::Up: d = {0, kSwipePixels}; break;
    case PilotPlanner::Gesture::Down: d = {0, -kSwipePixels}; break;
    case PilotPlanner::Gesture::None: return;
  }
  const int64_t now = static_cast<int64_t>(world().time().frame);
  const eng::Vec2 a = SwipeStart();
  const eng::Vec2 b{a.x + d.x, a.y + d.y};
  world().input().FeedPointerDown(a);
  pending_[0] = {Pending::Move, b, now + 1};
  pending_[1] = {Pending::Up, b, now + 1};
  pendingCount_ = 2;
  busyUntil_ = now + 2;
  swipes_ += 1;
  last_ = g;
}

void Autopilot::Tap(eng::Vec2 pos) {
  const int64_t now = static_cast<int64_t>(world().time().frame);
  world().input().FeedPointerDown(pos);
  pending_[0] = {Pending::Up, pos, now + 2};
  pendingCount_ = 1;
}

void Autopilot::PressGameOverControls() {
  // Only the game-over screen's own controls: its play-again control, then "no" to the offer.
  static const eng::Name kPlayAgain("ReStart");
  static const eng::Name kNoThanks("OnNoButtonClicked");
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->currentState != ScreenState::GameOver || pendingCount_ > 0) return;
  const double now = world().time().realTime;
  if (nextPressAt_ == 0) nextPressAt_ = now + kPressDelay;
  if (now < nextPressAt_) return;
  buttons_.clear();
  world().ui().CollectVisibleButtons(buttons_);
  for (const eng::Name& wanted : {kNoThanks, kPlayAgain}) {
    for (const eng::ButtonInfo& info : buttons_) {
      auto* button = dynamic_cast<eng::Button*>(world().GetComponent(info.button));
      if (!button || !OnGameOverScreen(world(), info.object)) continue;
      for (const eng::OpBinding& bind : button->onClick) {
        if (bind.op != wanted) continue;
        Tap({info.rect.x + info.rect.w / 2, info.rect.y + info.rect.h / 2});
        nextPressAt_ = now + kPressDelay;
        if (wanted == kPlayAgain) playAgains_ += 1;
        return;
      }
    }
  }
}

#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "game/ads/Consent.h"
#include "game/flow/AutoLoadNextScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"

namespace {

// The object is `root` or lies below it.
bool IsWithin(eng::World& w, eng::ObjectId id, eng::ObjectId root) {
  for (eng::SceneObject* o = w.Get(id); o; o = o->parentObject())
    if (o->id() == root) return true;
  return false;
}

}  // namespace

eng::InstanceCache<Autopilot> Autopilot::instance_;

Autopilot* Autopilot::instance() { return instance_.Find(); }

void Autopilot::Init() {
  instance_ = this;
  buttons_.reserve(32);
}

void Autopilot::Drive() {
  FeedDue();
  // The consent popup covers the screen until it is answered; a quick start meets it in the
  // middle of the run. The autopilot answers as the privacy-minded player: no.
  // Answered, the popup is switched off but stays cached.
  if (Consent* consent = consent_.Find(); consent && consent->object().activeInHierarchy()) {
    static const eng::Name kDecline(Consent::kConsentDeclined);
    PressVisible(kDecline, consent->objectId());
  }
  // A full-screen test ad waits for its close control, as it would for a player.
  if (world().scaledTimeHeld() && PressNamed(eng::kAdCloseButtonName)) return;
  if (PlayerScript* runner = PlayerScript::instance(); runner && runner->id() != runner_) {
    runner_ = runner->id();
    revivesThisRun_ = 0;
  }
  GameManager* gm = GameManager::Instance();
  const bool runOver = gm && (gm->currentState == ScreenState::GameOver || gm->currentState == ScreenState::HighScorePanel);
  GameOverMenu* screen = runOver ? gameOver_.Find() : nullptr;
  if (screen && screen->object().activeInHierarchy()) {
    PlayOnAfter(*screen);
    return;
  }
  if (MyGame::gameState == MyGame::GameState::Playing)
    Play();
  else if (!runOver)
    StartFromMenus();
}

void Autopilot::StartFromMenus() {
  // Looked for a few times a second, not every frame: finding buttons walks the scene.
  const double now = world().time().realTime;
  if (now < nextMenuLookAt_ || now < nextPressAt_ || pendingCount_ > 0) return;
  nextMenuLookAt_ = now + kMenuLookSeconds;
  static const eng::Name kAccept(AutoLoadNextScene::kAcceptedButtonClicked);
  static const eng::Name kConsentOk(AutoLoadNextScene::kOnOkButtonClicked);
  static const eng::Name kPlay(MainMenuScreen::kPlayButtonClicked);
  static const eng::Name kNoThanks(MainMenuScreen::kOnNoButtonClicked);
  // Before the play scene (no game manager yet) or on its main menu; never over a run.
  GameManager* gm = GameManager::Instance();
  if (gm && gm->currentState != ScreenState::MainMenu) return;
  // The loading screen's popup: the OK is usable only once accepted.
  if (PressVisible(kAccept, {}) || PressVisible(kConsentOk, {}) || !gm) return;
  MainMenuScreen* menu = mainMenu_.Find();
  if (!menu || !menu->object().activeInHierarchy()) return;
  if (menu->popup2xLoading.activeInHierarchy()) {
    PressVisible(kNoThanks, menu->popup2xLoading.id());
    return;
  }
  // Under the loading overlay the run is on its way.
  if (!menu->Loading.activeInHierarchy()) PressVisible(kPlay, menu->objectId());
}

void Autopilot::PlayOnAfter(GameOverMenu& screen) {
  static const eng::Name kRateNo(RatePrompt::kRateUsNoCallBack);
  static const eng::Name kRevive(ReviveOffer::kSaveCallBack);
  static const eng::Name kPlayAgain(RunResults::kReStart);
  static const eng::Name kNoThanks(RunResults::kOnNoButtonClicked);
  const eng::ObjectId root = screen.objectId();
  if (screen.leaving()) return;
  if (PressVisible(kRateNo, root)) return;
  if (screen.reviveOfferOpen()) {
    // Revives with coins while it can pay and the run has revives left; otherwise it waits out
    // the countdown.
    GameManager* gm = GameManager::Instance();
    GameStats* stats = gm ? gm->gameStats.get() : nullptr;
    RunCarryOver* keep = RunCarryOver::Instance();
    const GameSettings& s = Settings();
    if (s.autopilotCoinRevives && revivesThisRun_ < s.autopilotMaxRevives && stats && keep &&
        stats->CoinsCount() >= keep->revivePrice && PressVisible(kRevive, root))
      revivesThisRun_ += 1;
    return;
  }
  // Its play-again control, then "no" to the double-reward offer it brings up.
  if (!PressVisible(kNoThanks, root) && PressVisible(kPlayAgain, root)) playAgains_ += 1;
}

bool Autopilot::PressNamed(std::string_view name) {
  if (pendingCount_ > 0) return false;
  buttons_.clear();
  world().ui().CollectVisibleButtons(buttons_);
  for (const eng::ButtonInfo& info : buttons_) {
    if (info.name != name) continue;
    const double now = world().time().realTime;
    if (now < nextPressAt_) return true;  // it is there: wait for it
    Tap({info.rect.x + info.rect.w / 2, info.rect.y + info.rect.h / 2});
    nextPressAt_ = now + kPressDelay;
    return true;
  }
  return false;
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
  // The runner's own flag: a lane change or a landing may end a roll early.
  r.rolling = runner->isRolling;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  r.flying = runner->isJetPackActive != 0 || (powers && powers->isJetpackEnabled);
  r.speed = runner->ForwardSpeed();
  // The way search first: the gesture it finds a way with, or none while its way needs none now.
  if (!r.flying && way_.Prepare(world())) {
    bool found = false;
    const pilot::Gesture g = way_.Decide(*runner, now, found);
    if (found) {
      if (g != pilot::Gesture::None) {
        way_.Sent(g, now);
        Swipe(static_cast<PilotPlanner::Gesture>(g));
      }
      return;
    }
  }
  // Where it finds none in its budget, the planner's judgement.
  scan_.ScanPools(pos.z - 60);
  const PilotPlanner::Gesture g = PilotPlanner::Decide(r, scan_);
  if (g == PilotPlanner::Gesture::None) return;
  way_.Sent(static_cast<pilot::Gesture>(g), now);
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

bool Autopilot::PressVisible(eng::Name op, eng::ObjectId within) {
  if (pendingCount_ > 0) return false;
  const double now = world().time().realTime;
  if (now < nextPressAt_) return false;
  buttons_.clear();
  world().ui().CollectVisibleButtons(buttons_);
  for (const eng::ButtonInfo& info : buttons_) {
    auto* button = dynamic_cast<eng::Button*>(world().GetComponent(info.button));
    if (!button || (!within.IsNull() && !IsWithin(world(), info.object, within))) continue;
    for (const eng::OpBinding& bind : button->onClick) {
      if (bind.op != op) continue;
      Tap({info.rect.x + info.rect.w / 2, info.rect.y + info.rect.h / 2});
      nextPressAt_ = now + kPressDelay;
      return true;
    }
  }
  return false;
}

#include "game/menus/HudController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Tween.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/SoundManager.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuOps.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerRecovery.h"
#include "game/player/SteerWords.h"
#include "game/player/SwipeControl.h"
#include "game/replays/BestRuns.h"
#include "game/save/GameStats.h"
#include "game/scenes/UiKit.h"
#include "game/store/RunnerLook.h"
#include "game/track/BlockManager.h"
#include "game/track/PowerUpGenerator.h"

eng::InstanceCache<HudController> HudController::instance;

namespace {
const eng::Name kPowerUpCreate("PowerUpCreate");
const eng::Name kFogTrueFunc("FogTrueFunc");
const eng::Name kHideBannerAds(AdsHandler::kHideBannerAds);
const eng::Name kDisableDoubleTapIcon("DisableDoubleTapIcon");
const eng::Name kHideDoubleTapIcon("HideDoubleTapIcon");
const eng::Name kPlayerCollider("PlayerCollider");
const eng::Name kRun(meshes::kRunClip);

GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

AdsHandler* Ads() { return AdsHandler::Instance(); }

// The swipe component sits on the main camera's object, not on the runner. Null without a
// GamePlayManager, so callers must check.
SwipeControl* Swipes() {
  GamePlayManager* gpm = GamePlayManager::Instance();
  return gpm ? gpm->mainCamera.Get<SwipeControl>() : nullptr;
}

eng::CharacterMover* RunnerMover() {
  GamePlayManager* gpm = GamePlayManager::Instance();
  return gpm ? gpm->player.Get<eng::CharacterMover>() : nullptr;
}
}  // namespace

HudController::HudController() {
  RegisterOp(kPowerUpCreate, [this] { PowerUpCreate(); });
  RegisterOp(kFogTrueFunc, [this] { FogTrueFunc(); });
  RegisterOp(kHideBannerAds, [this] { HideBannerAds(); });
  RegisterOp(kDisableDoubleTapIcon, [this] { DisableDoubleTapIcon(); });
  RegisterOp(kHideDoubleTapIcon, [this] { HideDoubleTapIcon(); });
  RegisterOp(kPlayerCollider, [this] { PlayerCollider(); });
  RegisterOp(kPauseCallBack, [this] { PauseCallBack(); });
  RegisterOp(menu_ops::kResumeCallBack, [this] { ResumeCallBack(); });
  RegisterOp(menu_ops::kHomeCallBack, [this] { HomeCallBack(); });
  RegisterOp(menu_ops::kReStart, [this] { ReStart(); });
  RegisterOp(kOnNoButtonClicked, [this] { onNoButtonClicked(); });
  RegisterOp(menu_ops::kOnRewarded2xLoadingCallback, [this] { OnRewarded2xLoadingCallback(); });
}

HudController* HudController::Instance() { return instance.Find(); }

void HudController::Init() { instance = this; }

void HudController::Begin() {
  // Banners of the screens before (the loading overlay's) go at once: none sits over the score
  // while the run starts. The later call still catches one that finishes loading meanwhile.
  HideBannerAds();
  Invoke(kHideBannerAds, kHideBannerDelay);
  MyGame::gameState = MyGame::GameState::Start;
  MyGame::gameState = MyGame::GameState::Playing;
  if (GamePlayGUI* gui = GamePlayGUI::Instance())
    BestRuns::RunStarted(world(), gui->id());  // a kept run is watched from here
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(1);
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->revivePrice = 100;
  // The engine's canvases are always drawn as a screen overlay; only the far plane changes.
  if (GamePlayManager* gpm = GamePlayManager::Instance())
    if (auto* cam = gpm->mainCamera.Get<eng::Camera>()) cam->farClip = kRunFarClip;

  GameStats* stats = Stats();
  if (stats && stats->FirstTimeDoubleTapIconShow() == 0) {
    if (eng::SceneObject* hint = doubleTapGamePlayIcon.get())
      if (eng::SceneObject* label = hint->FindChild("Label"))
        if (eng::Text* t = label->Get<eng::Text>()) t->SetText(steer_words::VantrelRun());
    doubleTapGamePlayIcon.SetActive(true);
    Invoke(kDisableDoubleTapIcon, kDoubleTapHintSeconds);
    stats->SetFirstTimeDoubleTapIconShow(1);
  }
  if (eng::Text* t = iconText.get()) t->SetNumber(stats ? stats->VantrelPurchase() : 0);
  vantrelIcon.SetActive(true);
  Invoke(kHideDoubleTapIcon, kChargeIconSeconds);

  InvokeRepeating(kPowerUpCreate, kSpawnFirstDelay, kSpawnInterval);
  InvokeRepeating(kFogTrueFunc, kSpawnFirstDelay, kSpawnInterval);
}

// ---- bars

void HudController::BarStep(eng::Image* bar, eng::ObjRef& icon, float value) {
  // Takes one step of draining a bar, with value as the share to remove: a fill of 0.75 and a
  // value of 0.25 leave 0.5. The icon follows the fill, and is hidden by the first call that finds
  // the bar empty.
  if (!bar) return;
  const float f = bar->fillAmount();
  if (f <= kBarEmpty) {
    icon.SetActive(false);
    return;
  }
  // The pop animation plays only when the icon changes from hidden to shown; restarting it at
  // every step would keep it from finishing.
  if (!icon.activeSelf()) {
    icon.SetActive(true);
    if (auto* pop = icon.Get<eng::Tween>()) {
      pop->ResetToBeginning();
      pop->PlayForward();
    }
  }
  bar->SetFillAmount(f - value);
}

void HudController::ShowMagnetPowerUpBar(float value) { BarStep(fillBar[0].get(), powerUp[0], value); }
void HudController::ShowDoubleCoinsPowerUpBar(float value) { BarStep(fillBar[2].get(), powerUp[2], value); }
void HudController::ShowFlyingPowerUpBar(float value) { BarStep(fillBar[3].get(), powerUp[3], value); }
void HudController::ShowDoubleTapPowerUpBar(float value) {
  BarStep(doubleTapPowerBar.get(), doubleTapPower, value);
  if (!vantrelLow_) return;
  // Steady under reduced motion; otherwise the warning colour comes and goes.
  const bool warn = player_options::ReducedMotion() ||
                    static_cast<long long>(world().time().time / kRunningOutBlinkSeconds) % 2 == 0;
  if (eng::Image* mark = doubleTapPowerMark.get()) mark->color = warn ? ui::palette::kAccent : markColor_;
  if (eng::Image* bar = doubleTapPowerBar.get()) bar->color = warn ? ui::palette::kAccent : barColor_;
}

void HudController::MarkVantrelRunningOut(bool low) {
  if (low == vantrelLow_) return;
  eng::Image* mark = doubleTapPowerMark.get();
  eng::Image* bar = doubleTapPowerBar.get();
  if (low) {
    if (mark) markColor_ = mark->color;
    if (bar) barColor_ = bar->color;
  } else {
    if (mark) mark->color = markColor_;
    if (bar) bar->color = barColor_;
  }
  vantrelLow_ = low;
}

// ---- Vantrel

void HudController::DoubleTapSavePlayer() {
  doubleTapSpriteAnim.SetActive(true);
  PlayerScript* runner = PlayerScript::instance();
  if (runner)
    if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(kRun);
  if (eng::CharacterMover* mover = RunnerMover()) mover->detectCollisions = false;
  MyGame::gameState = MyGame::GameState::Start;
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (gpm) gpm->StartGame();
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->isVantrelRunPower = false;
  if (gpm) gpm->runnerSparkle.SetActive(true);
  runner_recovery::ClearTheWay();

  GameManager* gm = GameManager::Instance();
  GameStats* stats = Stats();
  if (gm && stats) runner_look::Wear(*gm, runner_look::Chosen(*stats));
  if (PlayerAnimationController* anim = PlayerAnimationController::instance()) anim->OnVantrelRunDisable();
  Invoke(kPlayerCollider, kSaveGraceSeconds);
}

void HudController::PlayerCollider() {
  // The grace lasts until the runner is out of the train she ran into.
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (gpm && !gpm->RunnerIsClear()) {
    Invoke(kPlayerCollider, GamePlayManager::kClearRecheckSeconds);
    return;
  }
  if (eng::CharacterMover* mover = RunnerMover()) mover->detectCollisions = true;
  doubleTapSpriteAnim.SetActive(false);
  if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->runnerSparkle.SetActive(false);
}

void HudController::DoubleTapBuyerPopUpActive() {
  GameManager* gm = GameManager::Instance();
  // No charge icon appears over the pause menu.
  if (gm && gm->currentState == ScreenState::PAUSEMENU) return;
  // A second tap within the 4 s starts the 4 s again.
  CancelInvoke(kHideDoubleTapIcon);
  Invoke(kHideDoubleTapIcon, kChargeIconSeconds);
  GameStats* stats = Stats();
  // Read again at each tap, so the icon shows the charges left now and not those at the start of
  // the run.
  if (eng::Text* t = iconText.get()) t->SetNumber(stats ? stats->VantrelPurchase() : 0);
  vantrelIcon.SetActive(true);
}

// ---- scheduled

void HudController::PowerUpCreate() {
  GameManager* gm = GameManager::Instance();
  // Under the game-over screen nobody runs: nothing is placed for a runner who never comes.
  if (!gm || MyGame::gameState != MyGame::GameState::Playing) return;
  // The n-th pickup of a track stands in the same lane and is the same power for every player.
  BlockManager* blocks = BlockManager::instance();
  eng::Random draw = blocks ? blocks->track().NextPickup() : eng::Random();
  const int lane = draw.Range(0, 3);
  double z = 0;
  GamePlayManager* gpm = GamePlayManager::Instance();
  if (eng::SceneObject* cam = gpm ? gpm->mainCamera.get() : nullptr) z = cam->position().z;
  else if (eng::Camera* main = eng::Camera::Main(world())) z = main->object().position().z;
  const eng::Vec3 spawn{gm->lanePositions[static_cast<size_t>(lane)], kSpawnHeight, z + kSpawnAhead};

  if (DailyChallengeManager* daily = DailyChallengeManager::Instance()) {
    const eng::ObjectId letterId = daily->GetAlphabet();
    if (eng::SceneObject* letter = world().Get(letterId)) {
      letter->SetPosition(spawn + eng::Vec3{0, kLetterLift, 0});
      return;
    }
  }
  PowerUpGenerator* gen = PowerUpGenerator::instance();
  if (!gen || gen->powerUps.empty()) {
    eng::Log::Warning("HUD: no power pickup templates to place");
    return;
  }
  const int pick = draw.Range(0, static_cast<int>(gen->powerUps.size()));
  if (eng::SceneObject* pickup = gen->TakePickup(static_cast<size_t>(pick))) {
    pickup->SetPosition(spawn);
    pickup->SetRotation(eng::Quat{});
    pickup->SetActive(true);
  }
}

void HudController::FogTrueFunc() {
  eng::RenderSettings* fog = eng::RenderSettings::Find(world());
  // Returning without the cancel leaves the repeat running, so the next interval tries again.
  if (!fog) return;
  fog->fog = true;
  fog->fogStartDistance = kFogStart;
  fog->fogEndDistance = kFogEnd;
  // Stops after the first success. Further repeats would overwrite the nearer fog that GamePlayGUI
  // sets at its third speed step.
  if (fog->fog) CancelInvoke(kFogTrueFunc);
}

void HudController::HideBannerAds() {
  if (AdsHandler* ads = Ads()) ads->HideBannerAds();
}

void HudController::DisableDoubleTapIcon() { doubleTapGamePlayIcon.SetActive(false); }

void HudController::HideDoubleTapIcon() { vantrelIcon.SetActive(false); }

// ---- pause panel

void HudController::PauseCallBack() { OpenPausePanel(true); }

void HudController::OpenPausePanel(bool playerAsked) {
  // Opened once: a second request (a focus loss while paused) would show a second interstitial.
  if (leaving_ || pausePanel.activeSelf()) return;
  pausePanel.SetActive(true);
  if (AdsHandler* ads = Ads()) {
    // A pause the player did not ask for (the page hidden, focus lost, the phone turned) is no
    // moment for an ad.
    if (playerAsked) ads->ShowInterstitialAds();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  DailyChallengeManager* daily = DailyChallengeManager::Instance();
  const bool complete = daily && daily->isChallengeComplete;
  wordPanel.SetActive(!complete);
  pauseTimer.SetActive(complete);
  // Presses on the panel are not gestures.
  if (SwipeControl* swipes = Swipes()) swipes->SetEnabled(false);
  world().SetTimeScale(0);
}

void HudController::ResumeCallBack() {
  // Once home or play again has begun, resuming would start the run again beneath the loading
  // overlay.
  if (leaving_) return;
  if (AdsHandler* ads = Ads()) ads->HideBannerAds();
  world().SetTimeScale(1);
  pausePanel.SetActive(false);
  // The press on the pause control was counted as a tap; it must not pair with the next tap
  // into a double tap that spends a Vantrel charge.
  if (SwipeControl* swipes = Swipes()) {
    swipes->TapCount = 0;
    swipes->SetEnabled(true);
  }
}

void HudController::HomeCallBack() {
  if (leaving_) return;
  leaving_ = true;
  // The run ends here, before any ad: a player who closes the game under it keeps the run too.
  run_end::Keep(world());
  popup2xLoading.SetActive(false);
  Loading.SetActive(true);
  if (AdsHandler* ads = Ads()) {
    ads->ShowInterstitialAds();
    ads->HideBannerAds();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  StartSequence(GotoHome());
}

eng::Sequence HudController::GotoHome() {
  // The overlay stays while the interstitial does, and no longer.
  do co_await eng::NextFrame();
  while (AdsManager::FullScreenAdBusy());
  Loading.SetActive(false);
  world().SetTimeScale(1);
  world().ReloadScene();
}

void HudController::ReStart() {
  // leaving_ is only tested here, not set: the offer is still open, and onNoButtonClicked must get
  // past the same test.
  if (leaving_) return;
  world().SetTimeScale(0);
  Loading.SetActive(true);
  // The offer goes up together with the overlay; its answers lead on.
  popup2xLoading.SetActive(true);
}

void HudController::onNoButtonClicked() {
  // Also called after any double-reward video; only the HUD's own play-again offer leads on here,
  // not the offer of a screen shown over the HUD.
  if (leaving_ || !Loading.activeSelf()) return;
  leaving_ = true;
  run_end::Keep(world());
  popup2xLoading.SetActive(false);
  if (!GameManager::isRewarded2xEnabled)
    if (AdsHandler* ads = Ads()) {
      ads->ShowInterstitialAds();
      ads->ShowBannerBottomLeft();
    }
  StartSequence(GotoNext());
}

eng::Sequence HudController::GotoNext() {
  do co_await eng::NextFrame();
  while (AdsManager::FullScreenAdBusy());
  Loading.SetActive(false);
  world().SetTimeScale(1);
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->checkFromGameOver = true;
  world().ReloadScene();
  MyGame::gameState = MyGame::GameState::Playing;
}

void HudController::ApplicationQuit() { run_end::Keep(world()); }

void HudController::OnRewarded2xLoadingCallback() {
  if (leaving_) return;
  GameManager::rewardMode = GameManager::RewardMode::DoubleNextRun;
  RewardedVideo::ShowVideoOrNotice();
}

void HudController::ApplicationPause(bool paused) {
  if (!paused) return;
  // The page may be closing, or the app about to be killed: what the run has made so far is kept.
  run_end::Checkpoint(world());
  if (MyGame::gameState != MyGame::GameState::Playing) return;
  GameManager* gm = GameManager::Instance();
  if (gm && gm->currentState != ScreenState::HUDController) return;
  OpenPausePanel(false);
}

#include "game/flow/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/render/MaterialLibrary.h"
#include "game/audio/SoundManager.h"
#include "game/content/MeshCatalog.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/missions/MissionRules.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/pickups/RunnerHud.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/store/RunnerLook.h"

namespace {
const eng::Name kVantrelRunningOutOp("VantrelRunningOut");
}  // namespace

GameManager::RewardMode GameManager::rewardMode = GameManager::RewardMode::None;
bool GameManager::isRewarded2xEnabled = false;
eng::InstanceCache<GameManager> GameManager::instance_;

GameManager::GameManager() {
  RegisterOp("PushMenu", [] {});  // scheduled by SetStateAndLoad; does nothing
  RegisterOp("DisableVantrelRun", [this] { DisableVantrelRun(); });
  RegisterOp(kVantrelRunningOutOp, [this] { VantrelRunningOut(); });
}

GameManager* GameManager::Instance() { return instance_.Find(); }

GameStats* GameManager::Stats() {
  GameManager* gm = Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

void GameManager::Init() {
  currentState = initialState;
  // The count includes this object, so more than one means another manager is already there.
  if (world().CountWithTag(kTag) > 1) {
    // The copy a reloaded scene brings: the earlier instance stays. It must not subscribe to the
    // live instance, or the list would keep a handler of a destroyed object.
    world().Destroy(objectId());
    return;
  }
  if (GameManager* live = Instance())
    live->GameStateChanged.Subscribe(id(), [this](GameState g) { HandleGameStateChanged(g); });
}

void GameManager::Begin() {
  eng::Prefs& prefs = world().prefs();
  for (std::string_view key : mission_rules::kKeys)
    if (!prefs.HasKey(key)) prefs.SetString(key, mission_rules::kLocked);
}

void GameManager::Tick() {
  if (!world().input().GetBackKeyDown() || currentState != GameState::MainMenu) return;
  // An open slide-out is closed first; the next back asks whether to quit.
  if (MainMenuScreen* menu = MainMenuScreen::Instance(); menu && menu->CloseSlideOut()) return;
  if (MenuManager* menus = MenuManager::Instance()) menus->PushMenu(GameState::ExitPopUp);
}

void GameManager::ChangeGameStateTo(GameState g) {
  GameStateChanged.Raise(g);
  previousState = currentState;
}

void GameManager::HandleGameStateChanged(GameState) {}

void GameManager::TotalCoinsUpdate(int) {}

void GameManager::SetStateAndLoad(const std::string& sceneName, GameState state) {
  world().LoadScene(sceneName);
  Invoke("PushMenu", 0.1);
  eng::Log::Info(std::string("SetStateAndLoad") + ScreenStateName(state));
}

// Works for states whose ScreenStateName text is also the name of a scene.
void GameManager::BackToState(GameState g) { world().LoadScene(ScreenStateName(g)); }

namespace {
// The runner's shared material wears the picture `look` (a character's or the Vantrel look).
void SetRunnerLook(eng::Name material, eng::Name look) {
  eng::World* w = eng::World::CurrentOrNull();
  eng::MaterialLibrary* lib = w ? eng::MaterialLibrary::Find(*w) : nullptr;
  // A missing world, library or material name leaves the current look in place.
  if (!lib || material.empty()) return;
  if (auto m = lib->Find(material.str())) m->SetTexture(look);
}
}  // namespace

void GameManager::VantrelActiveOnDoubleTap() {
  GameStats* stats = gameStats.get();
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (!stats || !powers) return;
  const int charges = stats->VantrelPurchase();
  if (charges >= 1 && !powers->isJetpackEnabled) {
    runner_hud::SetVantrelBarFill(1);
    stats->SetVantrelPurchase(charges - 1);
    runner_hud::ShowChargeIcon();  // the count left, at once: the save already holds it
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->Slide);
    powers->isVantrelRunPower = true;
    if (Colors.size() > 5) SetRunnerLook(CurrentPlayerActive, Colors[5]);
    CancelInvoke("DisableVantrelRun");
    Invoke("DisableVantrelRun", vantrelPowerDuration);
    // Warned as the timed powers are, the same time before its end.
    CancelInvoke(kVantrelRunningOutOp);
    if (vantrelPowerDuration > PlayerPowerManager::kLowSeconds)
      Invoke(kVantrelRunningOutOp, vantrelPowerDuration - PlayerPowerManager::kLowSeconds);
  } else if (charges <= 0) {
    runner_hud::ShowChargeIcon();
  }
}

void GameManager::VantrelRunningOut() {
  // A save or a revive ends the run early: nothing is left to warn of.
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  if (!powers || !powers->isVantrelRunPower) return;
  runner_hud::WarnVantrelRunningOut();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCue(sound->powerRunningOut, "Vantrel run running out");
}

void GameManager::DisableVantrelRun() {
  runner_hud::ShowVantrelPower(false);
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->isVantrelRunPower = false;
  if (PlayerScript* runner = PlayerScript::instance())
    if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(meshes::kRunClip);
  if (GameStats* stats = gameStats.get()) runner_look::Wear(*this, runner_look::Chosen(*stats));
}

#include "game/missions/MenuMarks.h"

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/PingPongTween.h"
#include "game/menus/RewardFlight.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"

namespace menu_marks {
namespace {
// The live menu only: a claim made while no menu is up changes no widget.
MainMenuScreen* Menu() { return MainMenuScreen::Instance(); }
}  // namespace

void ShowMissionWaiting(bool play) {
  MainMenuScreen* menu = Menu();
  if (!menu) return;
  if (play) {
    menu->PulseMissions();
  } else {
    menu->missionCompleteSplash.SetActive(true);
  }
}

void ClearMissionWaiting() {
  MainMenuScreen* menu = Menu();
  if (!menu) return;
  if (PingPongTween* pulse = menu->missionBtn.Get<PingPongTween>()) pulse->Stop();
  menu->missionCompleteSplash.SetActive(false);
}

void RefreshDailyWordPulse() {
  MainMenuScreen* menu = Menu();
  if (!menu) return;
  PingPongTween* pulse = menu->dailyChallengeBtn.Get<PingPongTween>();
  if (!pulse) return;
  GameManager* gm = GameManager::Instance();
  GameStats* stats = gm ? gm->gameStats.get() : nullptr;
  DataManager* data = DataManager::data.get();
  // A reward waits from the completed word until it is claimed or the day moves on; read from the
  // save, so it still calls after a restart, and never for a word of an earlier day.
  const bool today = data && data->LastDayPlay() == menu->world().clock().Local().dayOfYear;
  const bool waiting = stats && stats->RewardDailyChallenge() == 1 && today;
  if (waiting)
    pulse->Start();
  else
    pulse->Stop();
}

void FlyReward(const eng::SceneObject* from, bool charges, int amount) {
  MainMenuScreen* menu = Menu();
  RewardFlight* flight = RewardFlight::Instance();
  eng::Text* counter = menu ? (charges ? menu->vantrelPurchaseNo.get() : menu->lifeTimecoins[0].get()) : nullptr;
  if (!flight || !counter) return;
  // The whole pill pulses, its picture with its number.
  eng::SceneObject* pill = counter->object().parentObject();
  flight->Fly(from, pill ? *pill : counter->object(), eng::Name(charges ? "vantrel" : "coin"), amount);
}

void RefreshCounts() {
  if (MainMenuScreen* menu = Menu()) menu->RefreshLabels();
}

bool ShowDoneParticle() {
  MainMenuScreen* menu = Menu();
  if (!menu || menu->doneParticle.activeSelf()) return false;
  menu->doneParticle.SetActive(true);
  return true;
}

void HideDoneParticle() {
  if (MainMenuScreen* menu = Menu()) menu->doneParticle.SetActive(false);
}

}  // namespace menu_marks

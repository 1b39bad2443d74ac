#include "game/missions/DailyMissionPanelScript.h"

#include "game/ads/AdsHandler.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/MissionOps.h"
#include "game/save/GameStats.h"

eng::InstanceCache<DailyMissionPanelScript> DailyMissionPanelScript::instance_;

namespace {

// Rung 0 is where the ladder lands after the seventh rung: the eighth completion pays what the
// display shows for it.
constexpr DailyReward kLadder[8] = {
    {1000, false, "1000"}, {1000, false, "1000"}, {2500, false, "2500"}, {8, true, "8"},
    {15, true, "15"},      {5000, false, "5000"}, {6000, false, "6000"}, {20, true, "20"},
};

// Reward states of the day (GameStats::RewardDailyChallenge).
constexpr int kNotComplete = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

}  // namespace

DailyMissionPanelScript::DailyMissionPanelScript() {
  RegisterOp(kRewardBtnClick, [this] { rewardBtnClick(); });
  RegisterOp(kCloseDailyChallengeBtn, [this] { CloseDailyChallengeBtn(); });
  RegisterOp("RewardGain", [this] { RewardGain(); });
  RegisterOp(mission_ops::kDisableParticle, [this] { HideClaimEffect(); });
}

DailyMissionPanelScript* DailyMissionPanelScript::Instance() { return instance_.Find(); }

const DailyReward* DailyMissionPanelScript::RewardForRung(int rung) {
  return rung >= 0 && rung < 8 ? &kLadder[rung] : nullptr;
}

void DailyMissionPanelScript::Init() { instance_ = this; }

void DailyMissionPanelScript::Begin() {
  GameStats* stats = Stats();
  if (!stats) return;
  if (stats->GetRewardDailyChallenge() > 7) stats->SetGetRewardDailyChallenge(0);
  if (DailyChallengeManager* manager = DailyChallengeManager::Instance()) manager->Init_Challenge();
  ShowRewardState();
}

void DailyMissionPanelScript::ShowRewardState() {
  GameStats* stats = Stats();
  if (!stats) return;
  switch (stats->RewardDailyChallenge()) {
    case kNotComplete:
      rewardBtn.SetActive(true);
      lockbtn.SetActive(true);
      break;
    case kClaimable:
      rewardBtn.SetActive(true);
      lockbtn.SetActive(false);
      break;
    case kClaimed:
      RewardGain();
      break;
    default:
      break;
  }
}

void DailyMissionPanelScript::rewardBtnClick() {
  GameStats* stats = Stats();
  if (!stats) return;
  // Only a completed, unclaimed word pays: the lock normally keeps the control out of reach, and
  // a press that still arrives must not hand out the rung again.
  if (stats->RewardDailyChallenge() != kClaimable) {
    eng::Log::Info("Daily reward: nothing to claim today");
    return;
  }
  if (const DailyReward* reward = RewardForRung(stats->GetRewardDailyChallenge())) {
    if (reward->vantrel)
      stats->AddVantrelCharges(reward->amount);
    else
      stats->AddCoins(reward->amount);
    stats->SetRewardDailyChallenge(kClaimed);
    menu_marks::FlyReward(rewardBtn.get(), reward->vantrel, reward->amount);
    RewardGain();
  }
  // The main menu stays alive under this popup and does not begin again.
  menu_marks::RefreshCounts();
  menu_marks::RefreshDailyWordPulse();
  menu_marks::ShowDoneParticle();
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->alphabetSound);
  Invoke(mission_ops::kDisableParticle, 1);
}

void DailyMissionPanelScript::Disabled() { menu_marks::HideDoneParticle(); }

void DailyMissionPanelScript::BackToMenu() {
  MenuManager* menus = MenuManager::Instance();
  if (!menus) return;
  if (menus->navigationStack.size() >= 2) menus->PopMenu();
  // Opened with nothing under it: the menu is the way on.
  if (menus->navigationStack.empty() || menus->NavigationStackPeek() != ScreenState::MainMenu)
    menus->PushMenu(ScreenState::MainMenu);
}

void DailyMissionPanelScript::RewardGain() { rewardBtn.SetActive(false); }

void DailyMissionPanelScript::HideClaimEffect() {
  menu_marks::HideDoneParticle();
  BackToMenu();
}

void DailyMissionPanelScript::CloseDailyChallengeBtn() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
  }
  BackToMenu();
}

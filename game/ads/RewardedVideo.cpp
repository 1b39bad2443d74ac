/*
 * Takes a rewarded-video offer from the player's choice to the payout. A control stores the reward
 * mode in GameManager, then ShowVideoOrNotice opens the panel and either requests a video or shows
 * the notice. On completion RewardUser reads that same shared mode, so it must be set before the
 * request and stay unchanged until the video ends. The payout is an operation called by name on a
 * tagged screen, after which a timer hides the panel.
 */
#include "game/ads/RewardedVideo.h"

#include <string>

#include "game/ads/AdsHandler.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/menus/MainMenuScreen.h"

namespace {

void ShowRewardedAds() {
  if (AdsHandler* ads = AdsHandler::Instance())
    ads->ShowRewardedAds();
  else
    eng::Log::Warning("Ads: no ad handler, rewarded video not requested");
}

// Calls `op` on the screen component of the object tagged `tag`, or logs why it cannot.
template <class Screen>
void CallTagged(eng::World& w, eng::Name tag, eng::Name op) {
  // The tag finds the object and the template type picks the component on it, as the game-over tag
  // serves both RunResults and ReviveOffer. A missing object or component ends in a warning, and
  // the reward is not kept for later.
  eng::SceneObject* o = w.FindWithTag(tag);
  Screen* screen = o ? o->Get<Screen>() : nullptr;
  if (!screen) {
    eng::Log::Warning("Ads: reward skipped, nothing tagged \"" + tag.str() + "\" to receive it");
    return;
  }
  if (!screen->HasOp(op)) {
    eng::Log::Warning("Ads: reward skipped, \"" + tag.str() + "\" has no operation " + op.str());
    return;
  }
  screen->CallOp(op);
}

}  // namespace

eng::InstanceCache<RewardedVideo> RewardedVideo::instance_;

RewardedVideo* RewardedVideo::Instance() { return instance_.Find(); }

void RewardedVideo::Init() { instance_ = this; }

RewardedVideo::RewardedVideo() {
  RegisterOp(kReviveVideoCallback, [this] { ReviveVideoCallback(); });
  RegisterOp(kDoubeTheCoins, [this] { DoubeTheCoins(); });
  RegisterOp("OnRewardedClick", [this] { OnRewardedClick(); });
  RegisterOp("OnCrossClicked", [this] { OnCrossClicked(); });
  RegisterOp("HidePanel", [this] { HidePanel(); });
}

void RewardedVideo::ReviveVideoCallback() {
  GameManager::rewardMode = GameManager::RewardMode::Revive;
  ShowVideoOrNotice();
}

void RewardedVideo::DoubeTheCoins() {
  GameManager::rewardMode = GameManager::RewardMode::DoubleRunCoins;
  ShowVideoOrNotice();
}

// Works without a panel too: a ready video is still requested and only the notice is lost. True
// means a video was reported ready, not that it was shown or watched.
bool RewardedVideo::ShowVideoOrNotice() {
  if (RewardedVideo* panel = Instance()) {
    panel->object().SetActive(true);
    // A hide still pending from an earlier reward, up to 1.5 scaled seconds away, would otherwise
    // close the panel just reopened.
    panel->CancelInvoke("HidePanel");
  }
  if (!AdsManager::IsReady(eGameStates::INCENTIVE)) {
    eng::Log::Info("RewardedVideo: no video ready");
    if (RewardedVideo* panel = Instance()) panel->ShowNotice();
    return false;
  }
  ShowRewardedAds();
  return true;
}

void RewardedVideo::ShowNotice() {
  // Shown again from the start, so its timer starts again too.
  VideoNotAvailablePopUp.SetActive(false);
  VideoNotAvailablePopUp.SetActive(true);
}

void RewardedVideo::OnRewardedClick() {
  RewardUser();
  ShowRewardedAds();
}

void RewardedVideo::RewardUser() {
  static const eng::Name kMainMenuItems(MainMenuScreen::kTag);
  static const eng::Name kGameOverPanel(GameOverMenu::kTag);
  static const eng::Name kRewardAfterVideo(MainMenuScreen::kRewardAfterVideo);
  static const eng::Name kRewardAfterVideoForSave(RunResults::kRewardAfterVideoForSave);
  static const eng::Name kContinue(ReviveOffer::kContinioueInGameCallBack);
  eng::Log::Info("RewardedVideo: reward for mode " + std::to_string(static_cast<int>(GameManager::rewardMode)));
  switch (GameManager::rewardMode) {
    case GameManager::RewardMode::FreeCoins:
      CallTagged<MainMenuScreen>(world(), kMainMenuItems, kRewardAfterVideo);
      break;
    case GameManager::RewardMode::DoubleRunCoins:
      CallTagged<RunResults>(world(), kGameOverPanel, kRewardAfterVideoForSave);
      break;
    case GameManager::RewardMode::Revive: CallTagged<ReviveOffer>(world(), kGameOverPanel, kContinue); break;
    // Any other mode pays nothing, yet the panel still hides after the delay.
    default: break;
  }
  Invoke("HidePanel", kHideDelay);
}

void RewardedVideo::onRewardedVideoCompleted() {
  RewardUser();
  eng::Log::Info("RewardedVideo: rewarded video completed");
}

void RewardedVideo::OnCrossClicked() { object().SetActive(false); }

void RewardedVideo::HidePanel() { object().SetActive(false); }

#pragma once
#include "engine/Engine.h"

// The rewarded-video offer panel of the play scene: its controls set the reward mode and ask for
// a video; the reward goes to the screen of the mode and the panel hides itself. With no video
// ready it says so instead of doing nothing. A reward is only ever paid for a video watched to
// the end, so OnRewardedClick is bound to no control.
class RewardedVideo : public eng::Component {
 public:
  static constexpr const char* kReviveVideoCallback =
      "ReviveVideoCallback";                                      // operation, spelt as its controls call it
  static constexpr const char* kDoubeTheCoins = "DoubeTheCoins";  // operation, spelt as its controls call it
  static constexpr double kHideDelay = 1.5;  // scaled seconds from the reward to the panel hiding

  RewardedVideo();
  // The panel of the scene, hidden or not; stored at Init.
  static RewardedVideo* Instance();
  // Asks for the rewarded video, or, when none is ready, shows the "video not available" notice
  // of the scene's panel. Every video control goes through here, so none does nothing.
  static bool ShowVideoOrNotice();
  eng::ObjRef VideoNotAvailablePopUp;  // the "video not available" notice; set with the layout

  void ReviveVideoCallback();  // reward mode revive, then a video
  void DoubeTheCoins();        // reward mode double the run's coins, then a video
  void OnRewardedClick();      // reward at once with the current mode, then a video
  void RewardUser();
  void onRewardedVideoCompleted();
  void OnCrossClicked();
  void HidePanel();

  void Init() override;

 private:
  void ShowNotice();
  static eng::InstanceCache<RewardedVideo> instance_;
};

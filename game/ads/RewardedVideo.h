#pragma once
#include "engine/Engine.h"

// The rewarded-video offer panel: its buttons set the reward mode and ask for a video; the reward
// goes to the screen of the mode and the panel hides itself.
class RewardedVideo : public eng::Component {
 public:
  static constexpr double kHideDelay = 1.5;  // scaled seconds from the reward to the panel hiding

  RewardedVideo();
  eng::ObjRef VideoNotAvailablePopUp;  // carried only

  void ReviveVideoCallback();  // mode CONTINIOUS, then a video
  void DoubeTheCoins();        // mode COINS2X, then a video
  void OnRewardedClick();      // reward at once with the current mode, then a video
  void RewardUser();
  void onRewardedVideoCompleted();
  void OnCrossClicked();
  void HidePanel();
};

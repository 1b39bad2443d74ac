#pragma once

// A listener for completed rewarded videos that a screen may register with AdsUtility.
class RewardedVideoListenrer {
 public:
  virtual ~RewardedVideoListenrer() = default;
  virtual void RewardedVideoCompleted() = 0;
};

#pragma once

// A listener for completed rewarded videos that a screen may register with AdsUtility.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void RewardedVideoCompleted() = 0;
};

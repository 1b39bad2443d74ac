#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

// The revive offer of the game-over screen: a five-second countdown during which the player may
// continue the run by paying coins or by watching a video. Left unanswered, the countdown ends and
// the screen goes on to the results. Sits beside GameOverMenu on the screen's root.
class ReviveOffer : public eng::Component {
 public:
  static constexpr const char* kRewardedBtnClick0 = "RewardedBtnClick0";  // operation, spelt as its controls call it
  // Operation names its controls and the ad layer call, spelt exactly as written.
  static constexpr const char* kSaveCallBack = "SaveCallBack";
  static constexpr const char* kContinioueInGameCallBack = "ContinioueInGameCallBack";
  static constexpr const char* kNoThanksCallBack = "NoThanksCallBack";  // declines: the results at once

  static constexpr int kCountdownFrom = 5;            // digits shown, one a scaled second
  static constexpr double kReviveDelay = 0.4;         // s from a revive to the screen closing
  static constexpr double kNotEnoughCoinSeconds = 2;  // s the "not enough coins" notice stays

  // Where the offer stands. One game over is one offer: it counts down, and either a revive is
  // under way (coins or video; the screen closes 0.4 s later) or the countdown ran out.
  enum class Stage { NotOpened, Counting, Reviving, Ended };

  ReviveOffer();

  // ---- set with the screen's layout
  eng::ObjRef offerPanel;                   // the offer: countdown, price, balance, controls
  eng::ObjRef notEnoughCoin;                // shown when the balance is below the revive price
  eng::Ref<eng::Text> revivePriceText;      // the revive price
  eng::Ref<eng::Text> balanceText;          // the coin balance
  eng::Ref<eng::Text> timerText;            // the countdown digit

  // Shows the offer at the run's revive price and starts the countdown.
  void Open(int price);
  Stage stage() const { return stage_; }
  // The countdown runs and no revive is under way: the offer takes an answer.
  bool open() const { return stage_ == Stage::Counting; }
  bool reviving() const { return stage_ == Stage::Reviving; }
  void Hide() { offerPanel.SetActive(false); }
  void UpdateBalanceText();

  // ---- operations
  void PayCoinRevive();             // the coin revive (kSaveCallBack): charges the price, revives
  void RewardedBtnClick();          // the video control: banners off, reward mode revive
  void ContinioueInGameCallBack();  // a revive video was watched to the end
  void NoThanksCallBack();          // declines the offer: its countdown stops and the results follow
  // ---- scheduled by name
  void BackToRun();       // 0.4 s after a revive: back to the run
  void HidePopUp();       // hides the "not enough coins" notice

 private:
  eng::Sequence Countdown();
  void ReviveStart();
  // The offer closes unanswered (declined or run out): the screen goes on.
  void End();

  Stage stage_ = Stage::NotOpened;
  eng::SequenceId countdown_ = 0;  // the running countdown; 0 before the first
};

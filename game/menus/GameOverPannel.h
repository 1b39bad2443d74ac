#pragma once
#include <array>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/menus/BaseMenu.h"

// Game over: the distance event, the five-second countdown with the revive offer (coins or a
// video), the results with the double-coins video, the high-score screen and the rate prompt, and
// play again or home. Each game over is a fresh copy of the screen, so Begin runs at every one,
// a second game over after a revive included. Its root carries the tag "GameOverPanel", which the
// rewarded-video panel finds to hand over a revive or the double coins.
class GameOverPannel : public BaseMenu {
 public:
  // Names others use to reach this screen, spelt exactly as written: the tag of its root and
  // operations its layout, the ad layer and the autopilot call by name.
  static constexpr const char* kTag = "GameOverPanel";
  static constexpr const char* kSaveCallBack = "SaveCallBack";
  static constexpr const char* kContinioueInGameCallBack = "ContinioueInGameCallBack";
  static constexpr const char* kRewardAfterVideoForSave = "RewardAfterVideoForSave";
  static constexpr const char* kReStart = "ReStart";
  static constexpr const char* kOnNoButtonClicked = "OnNoButtonClicked";
  static constexpr const char* kRateUsNoCallBack = "rateUsNoCallBack";

  static constexpr int kCountdownFrom = 5;            // digits shown, one a scaled second
  static constexpr double kReviveDelay = 0.4;         // s from a revive to the screen closing
  static constexpr double kNotEnoughCoinSeconds = 2;  // s the "not enough coins" notice stays
  static constexpr double kHighScoreSeconds = 4.5;    // s of the high-score screen
  static constexpr double kPlayAgainSeconds = 4;      // s of the loading overlay before play again
  static constexpr double kHomeSeconds = 3;           // s of the loading overlay before home
  static constexpr int kRateEvery = 5;                // game overs between two rate prompts
  static constexpr float kHighScoreMusicVolume = 0.2f;  // the music dips under the high-score clip
  static constexpr const char* kRatedKey = "ratedTheGame";  // Prefs int: 1 once "yes" was answered

  GameOverPannel();

  // ---- fields, in declaration order; the widgets are set with the screen's layout
  eng::ObjRef videoAdsPopUp;                 // notice about video ads
  eng::ObjRef saveMePanel;                   // the revive offer: countdown, price, balance, controls
  eng::ObjRef Coin2XBtn;                     // the double-coins video control
  eng::ObjRef gameOverPanel;                 // the results
  eng::ObjRef notEnoughCoin;                 // shown when the balance is below the revive price
  eng::ObjRef rateUsPop;                     // the rate prompt
  eng::Ref<eng::Text> scoreText;             // the run's score
  eng::Ref<eng::Text> coinText;              // the run's coins
  eng::Ref<eng::Text> saveCoinText;          // the revive price
  eng::Ref<eng::Text> savemetotalCoinText;   // the coin balance
  eng::Ref<eng::Text> timerText;             // the countdown digit
  bool saveMeCheck = false;                  // a coin revive is under way
  std::array<eng::Ref<eng::Text>, 2> coinsNumber;  // coin texts refreshed after the double coins
  bool oneTime = true;                       // the double coins may still be paid here
  eng::ObjRef Loading;                       // loading overlay
  eng::ObjRef popup2xLoading;                // double-reward offer over the loading overlay

  // The distance event of a run's score ("Above_Meter_300" … "Above_30000_Meter").
  static const char* DistanceEvent(int score);

  // ---- operations
  void GameOverCallBack();           // the game-over sequence
  void SaveCallBack();               // coin revive
  void RewardedBtnClick(int rewardNo);  // 0 revive video, 1 double coins: banners off, reward mode
  void ContinioueInGameCallBack();   // a revive video was watched to the end
  void RewardAfterVideoForSave();    // a double-coins video was watched to the end
  void RewardedBtnClick2xCoin();
  void ReStart();                    // play again: loading overlay and the double-reward offer
  void OnNoButtonClicked();          // the offer declined, or its video watched: play again
  void OnRewarded2xLoadingCallback();  // the offer taken: the double-reward video
  void HomeCallBack();
  void rateUsYesCallBack();
  void rateUsNoCallBack();
  void disableAdsPopUp();
  void AdsFuncationality();          // end of the countdown: interstitial, bottom banner

  // ---- scheduled by name
  void PlayerSaveFunc();             // 0.4 s after a revive: back to the run
  void HidePopUp();                  // hides the "not enough coins" notice
  void gameOverPannelFunc();         // after the high-score screen
  void AfterLoadingCallbackEvents();  // the play-again reload
  void GotoHome();                   // the home reload

  // The revive offer is open: the countdown runs and no revive is under way.
  bool reviveOfferOpen() const { return offerOpen_ && !reviving_; }
  // Play again or home is under way: the screen takes no more answers.
  bool leaving() const { return leaving_; }
  // Whether the rate prompt may be asked: until the player has once said yes.
  bool MayAskRating() const;

  void Begin() override;

 private:
  eng::Sequence WaitTimer();
  void ReviveStart();
  void ShowResults();
  // The rate prompt over the results (time stands still); false when it may not be asked.
  bool AskRating();
  void UpdateBalanceText();

  bool offerOpen_ = false;  // the countdown is running
  bool reviving_ = false;   // a revive (coins or video) is under way
  bool leaving_ = false;    // play again or home is under way
  bool rateAnswered_ = false;  // this showing's prompt was answered
};

#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/menus/BaseMenu.h"

class RatePrompt;
class ReviveOffer;
class RunResults;

// Game over: what the run scored, then its three pieces in turn, each a component of its own
// beside this one on the screen's root: the revive offer (ReviveOffer), the results (RunResults)
// and the rate prompt (RatePrompt). This screen keeps the run's result (run_end: its best, coins,
// missions and distance event) and leads from the offer to the results, by way of the
// high-score screen after a new best. Each game over is a fresh copy of the screen, so Begin runs
// at every one, a second game over after a revive included. Its root carries the tag
// "GameOverPanel", which the rewarded-video panel finds to hand over a revive or the double coins.
class GameOverMenu : public BaseMenu {
 public:
  static constexpr const char* kTag = "GameOverPanel";  // on its root, spelt exactly as written
  // Operation names, spelt as written: the end-of-countdown ads and the step after the high-score
  // screen.
  static constexpr const char* kEndOfOfferAdsOp = "AdsFuncationality";
  static constexpr const char* kAfterHighScoreOp = "gameOverPannelFunc";

  static constexpr double kHighScoreSeconds = 4.5;      // s of the high-score screen
  static constexpr int kRateEvery = 5;                  // game overs between two rate prompts
  static constexpr float kHighScoreMusicVolume = 0.2f;  // the music dips under the high-score clip

  GameOverMenu();

  // ---- set with the screen's layout
  eng::ObjRef videoAdsPopUp;      // notice about video ads
  eng::Ref<eng::Text> scoreText;  // the run's score
  eng::Ref<eng::Text> coinText;   // the run's coins

  ReviveOffer* offer() const;
  RunResults* results() const;
  RatePrompt* rating() const;
  // The revive offer is open: the countdown runs and no revive is under way.
  bool reviveOfferOpen() const;
  // Play again or home is under way: the screen takes no more answers.
  bool leaving() const;

  // ---- operations
  void GameOverCallBack();   // the game-over sequence
  void disableAdsPopUp();
  void ShowEndOfOfferAds();  // end of the countdown: interstitial, bottom banner (kEndOfOfferAdsOp)
  // ---- scheduled by name
  void AfterHighScore();  // after the high-score screen (kAfterHighScoreOp)

  // The countdown ran out unanswered: the results, or the high-score screen first after a best.
  void OfferEnded();
  // The revive offer gives way to the results.
  void ShowResults();

  void Begin() override;

 private:
  // The rate prompt over the results; the game overs toward the next one count from 0 again.
  void AskRating();
};

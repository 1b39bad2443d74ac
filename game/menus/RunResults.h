#pragma once
#include <array>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuOps.h"

// The results of the game-over screen, once the revive offer is over: the run's coins with the
// double-coins video, play again (behind the loading overlay and its double-reward offer) and
// home. Sits beside GameOverMenu on the screen's root.
class RunResults : public eng::Component {
 public:
  static constexpr const char* kRewardedBtnClick2xCoin =
      "RewardedBtnClick2xCoin";                                           // operation, spelt as its controls call it
  static constexpr const char* kRewardedBtnClick1 = "RewardedBtnClick1";  // operation, spelt as its controls call it
  // Operation names its controls, the ad layer and the autopilot call, spelt exactly as written.
  static constexpr const char* kRewardAfterVideoForSave = "RewardAfterVideoForSave";
  static constexpr const char* kReStart = menu_ops::kReStart;
  static constexpr const char* kOnNoButtonClicked = menu_ops::kOnNoButtonClicked;
  static constexpr const char* kHomeCallBack = menu_ops::kHomeCallBack;
  static constexpr const char* kShareRun = "ShareRun";

  RunResults();

  // ---- set with the screen's layout
  eng::ObjRef gameOverPanel;                       // the results panel
  eng::ObjRef Coin2XBtn;                           // the double-coins video control
  std::array<eng::Ref<eng::Text>, 2> coinsNumber;  // the run's coin texts, refreshed by the double coins
  bool oneTime = true;                             // the double coins may still be paid here
  eng::ObjRef Loading;                             // loading overlay
  eng::ObjRef popup2xLoading;                      // double-reward offer over the loading overlay
  eng::ObjRef shareButton;                         // shares the run as a link, where the platform can
  eng::ObjRef shareNotice;                         // what sharing did, for a moment, where the platform does not say
  eng::Ref<eng::Text> shareNoticeText;             // its sentence

  void Show();
  void Hide() { gameOverPanel.SetActive(false); }
  // Play again or home is under way: the screen takes no more answers.
  bool leaving() const { return leaving_; }

  // ---- operations
  void RewardedBtnClick();         // the double-coins control: banners off, reward mode double coins
  void RewardAfterVideoForSave();  // a double-coins video was watched to the end
  void RewardedBtnClick2xCoin();
  void ReStart();                      // play again: loading overlay and the double-reward offer
  void OnNoButtonClicked();            // the offer declined, or its video watched: play again
  void OnRewarded2xLoadingCallback();  // the offer taken: the double-reward video
  void HomeCallBack();
  void ShareRun();  // the run as a link, to the share sheet or the clipboard
  // ---- scheduled by name
  void AfterLoadingCallbackEvents();  // the play-again reload
  void GotoHome();                    // the home reload

 private:
  // A revive is under way or play again or home is: the controls do nothing.
  bool Busy() const;
  // Play again and home: the loading overlay while an interstitial is up, then `op`.
  eng::Sequence AfterTheAd(eng::Name op);

  bool leaving_ = false;
};

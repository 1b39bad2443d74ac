#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/menus/BaseMenu.h"

// One rung of the daily reward ladder.
struct DailyReward {
  int amount;        // coins, or Vantrel charges
  bool vantrel;      // paid in Vantrel charges rather than coins
  const char* text;  // what the reward display shows
};

// The reward part of the daily word screen: the lock over the reward until the word is complete,
// the reward of the next rung, the claim and close controls and a tick per rung climbed.
class DailyMissionPanelScript : public BaseMenu {
 public:
  static constexpr const char* kRewardBtnClick = "rewardBtnClick";  // operation, spelt as its controls call it
  static constexpr const char* kCloseDailyChallengeBtn =
      "CloseDailyChallengeBtn";  // operation, spelt as its controls call it
  DailyMissionPanelScript();
  static DailyMissionPanelScript* Instance();

  // ---- fields, in declaration order; set with the screen's layout
  eng::ObjRef lockbtn;              // lock over the reward
  eng::ObjRef rewardBtn;            // claim control
  eng::Ref<eng::Text> rewardText;   // the reward's amount
  eng::ObjRef coinImage;            // picture of a coin reward
  eng::ObjRef vantrelImage;         // picture of a Vantrel charges reward
  std::vector<eng::ObjRef> doneTick;  // a tick per rung, at least seven

  // The reward of rung 0..7 (rung 0 is reached at the eighth completion); null outside.
  static const DailyReward* RewardForRung(int rung);

  // ---- operations
  void rewardBtnClick();          // claims the day's reward
  void CloseDailyChallengeBtn();  // back to the main menu
  void RewardGain();              // hides the claim control
  void HideClaimEffect();         // end of the claim: back to the main menu
  // The lock and the claim control as the day's reward state reads: locked, claimable, claimed.
  void ShowRewardState();

  void Init() override;
  void Begin() override;
  // The claim's done effect ends with the screen that started it.
  void Disabled() override;

 private:
  // Back to the main menu that lives on under this popup, without stacking another one.
  void BackToMenu();
  static eng::InstanceCache<DailyMissionPanelScript> instance_;
};

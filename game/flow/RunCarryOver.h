#pragma once
#include "engine/Engine.h"

// A run's carry-over state across reloads of the play scene: the flags and counters one run, or one
// showing of the play scene, hands to the next (found by the tag "ObjectDontDestory"). Its object
// is kept alive; its values live for the whole program run and are never saved.
class RunCarryOver : public eng::Component {
 public:
  static constexpr const char* kTag = "ObjectDontDestory";  // on its object; a second one removes itself

  RunCarryOver();
  static RunCarryOver* Instance();

  bool checkFromGameOver = false;     // the next load of the play scene starts a run at once
  bool missionCompleteCheck = false;  // a mission was unlocked and its reward not yet taken
  int rateUsCounter = 0;              // game overs since the last rating prompt
  int revivePrice = 100;              // coins, price of the next revive; 100 at each run's start
  bool isDailyTaskComplete = false;   // today's word is complete
  eng::ObjRef adsManager;             // the ad manager's object; set with the scene
  int playAgainCount = 0;             // plays again chosen on the game-over screen ("Restart_" + n)
  uint64_t runsStarted = 0;           // tracks laid since the start; numbers the next run's track

  void OnGDRPActivateAdsMangerClicked();
  void Init() override;

 private:
  static eng::InstanceCache<RunCarryOver> instance_;
};

#pragma once
#include "engine/Engine.h"

// The keep-alive holder of flags and counters that must survive reloads of the play scene (found by
// the tag "ObjectDontDestory"). Its values live for the whole program run and are never saved.
class ScriptDontDestory : public eng::Component {
 public:
  static constexpr const char* kTag = "ObjectDontDestory";  // on its object; a second one removes itself

  ScriptDontDestory();
  static ScriptDontDestory* Instance();

  bool checkFromGameOver = false;     // the next load of the play scene starts a run at once
  bool missionCompleteCheck = false;  // a mission was unlocked and its reward not yet taken
  int rateUsCounter = 0;              // game overs since the last rating prompt
  int firstcoinsSave = 100;           // coin price of the next revive
  bool isDailyTaskComplete = false;   // today's word is complete
  eng::ObjRef adsManager;             // the ad manager's object; set with the scene
  int count = 0;                      // restarts chosen on the game-over screen

  void OnGDRPActivateAdsMangerClicked();
  void Init() override;

 private:
  static eng::InstanceCache<ScriptDontDestory> instance_;
};

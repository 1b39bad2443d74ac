#pragma once
#include <vector>

#include "engine/Engine.h"

// The jetpack's coin trail: a long line of coins at flying height ahead of the runner, changing
// lane every ten coins, cleared a second after the flight.
class UpperCoinsScript : public eng::Component {
 public:
  static constexpr double kTrailLead = 100;       // units ahead of the runner before the first gap
  static constexpr double kPlaceInterval = 0.01;  // scaled seconds between coins (at least a frame)
  static constexpr double kResetDelay = 1;        // seconds after the flight

  UpperCoinsScript();
  // The live component: set at Init, found in the scene when empty.
  static UpperCoinsScript* instance();

  std::vector<eng::ObjRef> UpperCoinList;  // the coins of the current trail; empty at first
  float flytime = 0;                       // seconds of a flight, as read at Begin

  // The trail, as a timed sequence for the caller to start on its own component.
  eng::Sequence CreateJetpackCoins();
  // Schedules Reset in 1 s.
  void ResetCoins();
  // Switches off the trail's coins and empties the list.
  void Reset();
  // The x of the next lane of the trail: the middle after a side lane, a random side after the middle.
  float getCoinXPos(float pos);
  // Coins in a trail of `flytime` seconds.
  static int TrailLength(float flytime);

  void Init() override;
  void Begin() override;

 private:
  // Per coin of UpperCoinList: its switch-off count when placed; a coin switched off since then
  // went back to its pool and may lie in a track row by now.
  std::vector<uint32_t> placedGeneration_;
  eng::Random trail_;  // the current trail's lane draws, from the track's stream of flights
  static eng::InstanceCache<UpperCoinsScript> instance_;
};

#pragma once
#include "engine/Engine.h"

// The timed powers of the pickups (magnet, double coins, jetpack) and the flags of all four
// powers; drains the HUD power bars. A second pickup of a power that is on restarts its full
// duration. The Vantrel run itself is started and ended by GameManager.
class PlayerPowerManager : public eng::Component {
 public:
  static constexpr double kPowerTextSeconds = 2;      // "magnet" / "2x" labels
  static constexpr double kRunnerReturnSeconds = 1;   // after a flight, the model comes back
  static constexpr double kJetPackFarClip = 160;      // units
  static constexpr double kJetPackFogStart = 100.6;   // units
  static constexpr double kJetPackFogEnd = 145.6;     // units
  static constexpr float kLowSeconds = 2;             // a power's warning cue comes this long before its end

  PlayerPowerManager();
  // The live component: set at Init, found in the scene when empty.
  static PlayerPowerManager* instance();

  bool isMagnetEnabled = false;
  bool isJetpackEnabled = false;
  bool isDoubleCoinsEnabled = false;
  bool isVantrelRunPower = false;
  bool isJetPackJustTurnedOff = false;  // the jetpack ended and the runner has not landed yet

  // Durations in seconds, with the store's extra seconds read afresh from Prefs.
  float MagnetDuration() const;
  float DoubleCoinsDuration() const;
  float JetPackDuration() const;

  void EnableMagnet();
  void EnableDoubleCoin();
  void EnableJetPack();

  // Scheduled operations.
  void DisableMagnet();
  void DisableDoubleCoin();
  void DisableJetPack();
  void DisableMagnetText();
  void Disable2xText();
  void VantrelHide();

  // One bar step each, called from Tick.
  void MagnetShowPowerBar();
  void DoubleCoinsShowPowerBar();
  void FlyingShowPowerBar();
  void DoubleTapPowerBar();

  void Init() override;
  void Tick() override;

 private:
  static eng::InstanceCache<PlayerPowerManager> instance_;
};

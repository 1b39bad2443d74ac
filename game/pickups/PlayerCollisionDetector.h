#pragma once
#include "engine/Engine.h"

// What a contact of the runner does, by the other object's tag: obstacles end the run unless a
// power protects the runner, coins are counted, pickups start their power, letters of the daily
// word are collected and a side wall sends the runner back to its previous lane. Sits on the
// runner's root beside the character mover, whose box is the runner's contact volume.
class PlayerCollisionDetector : public eng::Component {
 public:
  static constexpr double kSaveAnimSeconds = 2.5;
  static constexpr double kMusicDuckSeconds = 2.5;
  static constexpr double kLetterRefreshSeconds = 0.11;
  static constexpr double kLetterPopupSeconds = 2.5;

  PlayerCollisionDetector();

  void Contact(const eng::ContactInfo& info) override;

  // Scheduled operations.
  void DeactiveDoulbeTapSpriteAnim();
  void BgSoundVolumeHigh();
  void waitLetter();
  void DisableDailyChallengePopUp();

 private:
  void Crash(bool protectedByRoll);
  void SavePlayer();
  void CoinCollected(eng::ObjectId coin);
  void MagnetPicked(eng::ObjectId pickup);
  void DoubleCoinPicked(eng::ObjectId pickup);
  void JetPackPicked(eng::ObjectId pickup);
  void PowerBurst(eng::Color color);
  void LetterPicked(eng::ObjectId letter);
  // Advances a pickup mission counter; the third pickup unlocks the mission stored under `key`.
};

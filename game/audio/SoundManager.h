#pragma once
#include "engine/Engine.h"
#include "engine/audio/AudioChannel.h"

// All game sound: the music channel, a one-shot channel for effects (at most one sounds at a
// time, the newest wins) and a loop channel for the running footsteps. Holds the game's clips.
class SoundManager : public eng::Component {
 public:
  // The live component, found in the scene when empty.
  static SoundManager* Instance();

  eng::Ref<eng::AudioChannel> BGM;        // music; set with the scene
  eng::Ref<eng::AudioChannel> oneshot;    // effects, one at a time; set with the scene
  eng::Ref<eng::AudioChannel> otherLoop;  // running footsteps loop; set with the scene
  eng::Ref<eng::AudioChannel> cue;        // warnings (a train ahead, a power running out); set with the scene

  // Clip names; set with the scene.
  eng::Name bgm;                  // music of menus and runs
  eng::Name _buttonClickSound;    // run started from the main menu
  eng::Name _deathSound;          // configured; no flow plays it
  eng::Name _objectPickUp;        // configured; no flow plays it
  eng::Name _coinsPickIp;         // coin collected
  eng::Name SlideSound;           // configured; no flow plays it
  eng::Name _jumpSound;           // jump, roll and lane change
  eng::Name _highScoreSound;      // new high score at game over
  eng::Name _hitCar;              // configured; no flow plays it
  eng::Name Running;              // configured; no flow plays it
  eng::Name Slide;                // power pickup and start of the Vantrel run
  eng::Name horseFootSound;       // running footsteps
  eng::Name vantrelPowerUpSound;  // jetpack pickup fanfare
  eng::Name alphabetSound;        // letter collected, reward or upgrade confirmed
  eng::Name trainHorn;            // a train ahead in the runner's lane
  eng::Name powerRunningOut;      // a power has two seconds left

  void Play_BGM(eng::Name clip);        // the clip on BGM, from the start
  void Play_OtherLoop(eng::Name clip);  // the clip on otherLoop, played
  void Play_OneShot(eng::Name clip);    // cuts whatever oneshot sounds, then plays the clip once
  // A warning on the cue channel, beside the effects (it neither cuts them nor is cut by them),
  // with its caption for players who read their sound.
  void PlayCue(eng::Name clip, const char* caption);

  // Helpers for the callers' direct channel use; each does nothing without the channel.
  // The music's level for the moment (0.4 on the menu, 1 in a run, lower under a fanfare), heard
  // at that times the player's music volume.
  void SetMusicVolume(float volume);
  float musicLevel() const { return musicLevel_; }
  // The player's music and effects volumes onto the channels, at once.
  void ApplyVolumes();
  void StopOneShot();
  void StopOtherLoop();
  bool OtherLoopPlaying() const;
  void MuteAll(bool mute);  // every channel

  void Init() override;
  // The stored sound choice and volumes hold from the first frame of every scene load, however it
  // was entered.
  void Begin() override;

 private:
  static eng::InstanceCache<SoundManager> instance_;
  float musicLevel_ = 1;  // the callers' music level 0..1, default 1
};

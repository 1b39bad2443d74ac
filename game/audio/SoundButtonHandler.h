#pragma once
#include "engine/Engine.h"
#include "engine/audio/AudioChannel.h"

// A parallel set of sound operations for controls and animations bound to them in scene data;
// none of the game's flows calls them. Starts the menu music when it is created.
class SoundButtonHandler : public eng::Component {
 public:
  SoundButtonHandler();
  static SoundButtonHandler* Instance();

  eng::Ref<eng::AudioChannel> BG_Source;      // music; set with the scene
  eng::Ref<eng::AudioChannel> _effectSource;  // effects; set with the scene
  eng::Ref<eng::AudioChannel> TickSource;     // ticks; set with the scene

  eng::Name MenuSounds;
  eng::Name _gameplaySounds;
  eng::Name _buttonClickSound;
  eng::Name _jumpSound;
  eng::Name SlideSoundClip;  // the slide clip (the operation SlideSound has its name)
  eng::Name _deathSound;
  eng::Name _flying;
  eng::Name _hitCar;
  eng::Name _objectPickUp;
  eng::Name _coinsPickIp;
  eng::Name FallScreaming;
  eng::Name WaterFallClip;   // the waterfall clip (the operation WaterFall has its name)
  eng::Name tickSound;

  void MenuSound();
  void Play_Gameplay_Sound();
  void Play_ButtonClick_Sound();
  void Play_LevelComplete_Sound();
  void JumpSound();
  void SlideSound();
  void DeathSound();
  void FlyingSound();
  void HitCarSound();
  void ObjectPickUp();
  void CoinPickUp();
  void FallingSound();
  void WaterFall();
  void TickSound();
  void Pause_Resume_GameplaySounds(bool isPaused);

  void Init() override;

 private:
  static void PlayOwn(eng::AudioChannel* ch, eng::Name clip);
  static void Once(eng::AudioChannel* ch, eng::Name clip);
  static eng::InstanceCache<SoundButtonHandler> instance_;
};

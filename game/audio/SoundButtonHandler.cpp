/*
 * Plays a fixed clip on one of three channels for each named operation. The constructor registers
 * the operations under their names, and each one goes through PlayOwn, which replaces the
 * channel's clip, or Once, which leaves that clip assigned. Music operations share BG_Source, so
 * the menu and gameplay clips replace each other there. A channel that is not set makes its
 * operation do nothing.
 */
#include "game/audio/SoundButtonHandler.h"

eng::InstanceCache<SoundButtonHandler> SoundButtonHandler::instance_;

SoundButtonHandler::SoundButtonHandler() {
  // The strings are the keys that scene data binds to, so renaming a method must leave its string
  // as it is. Pause_Resume_GameplaySounds takes an argument and is not among them, so it is
  // reached only by a direct call.
  RegisterOp("MenuSound", [this] { MenuSound(); });
  RegisterOp("Play_Gameplay_Sound", [this] { Play_Gameplay_Sound(); });
  RegisterOp("Play_ButtonClick_Sound", [this] { Play_ButtonClick_Sound(); });
  RegisterOp("Play_LevelComplete_Sound", [this] { Play_LevelComplete_Sound(); });
  RegisterOp("JumpSound", [this] { JumpSound(); });
  RegisterOp("SlideSound", [this] { SlideSound(); });
  RegisterOp("DeathSound", [this] { DeathSound(); });
  RegisterOp("FlyingSound", [this] { FlyingSound(); });
  RegisterOp("HitCarSound", [this] { HitCarSound(); });
  RegisterOp("ObjectPickUp", [this] { ObjectPickUp(); });
  RegisterOp("CoinPickUp", [this] { CoinPickUp(); });
  RegisterOp("FallingSound", [this] { FallingSound(); });
  RegisterOp("WaterFall", [this] { WaterFall(); });
  RegisterOp("TickSound", [this] { TickSound(); });
}

SoundButtonHandler* SoundButtonHandler::Instance() { return instance_.Find(); }

void SoundButtonHandler::Init() {
  instance_ = this;
  // Needs BG_Source and MenuSounds to be set by now; without the channel the scene simply starts
  // with no menu music from here.
  MenuSound();
}

void SoundButtonHandler::PlayOwn(eng::AudioChannel* ch, eng::Name clip) {
  if (!ch) return;
  // The clip has to be assigned before Play, which takes no clip of its own.
  ch->clip = clip;
  ch->Play();
}

void SoundButtonHandler::Once(eng::AudioChannel* ch, eng::Name clip) {
  if (ch) ch->PlayOneShot(clip);
}

void SoundButtonHandler::MenuSound() { PlayOwn(BG_Source.get(), MenuSounds); }
void SoundButtonHandler::Play_Gameplay_Sound() { PlayOwn(BG_Source.get(), _gameplaySounds); }
void SoundButtonHandler::Play_ButtonClick_Sound() { Once(_effectSource.get(), _buttonClickSound); }
void SoundButtonHandler::Play_LevelComplete_Sound() {
  if (eng::AudioChannel* ch = _effectSource.get()) ch->Stop();
  PlayOwn(_effectSource.get(), _jumpSound);
}
void SoundButtonHandler::JumpSound() { PlayOwn(_effectSource.get(), _jumpSound); }
void SoundButtonHandler::SlideSound() { PlayOwn(_effectSource.get(), SlideSoundClip); }
void SoundButtonHandler::DeathSound() { Once(_effectSource.get(), _deathSound); }
void SoundButtonHandler::FlyingSound() { Once(_effectSource.get(), _flying); }
void SoundButtonHandler::HitCarSound() { Once(_effectSource.get(), _hitCar); }
void SoundButtonHandler::ObjectPickUp() { Once(_effectSource.get(), _objectPickUp); }
void SoundButtonHandler::CoinPickUp() { Once(_effectSource.get(), _coinsPickIp); }
void SoundButtonHandler::FallingSound() { Once(_effectSource.get(), FallScreaming); }
// Two one-shots are requested back to back on the same channel, the scream first and then the
// water.
void SoundButtonHandler::WaterFall() {
  Once(_effectSource.get(), FallScreaming);
  Once(_effectSource.get(), WaterFallClip);
}
void SoundButtonHandler::TickSound() { Once(TickSource.get(), tickSound); }

// Sets only the mute flags, so no clip is stopped or swapped and passing false lifts the mute
// again.
void SoundButtonHandler::Pause_Resume_GameplaySounds(bool isPaused) {
  if (eng::AudioChannel* ch = _effectSource.get()) ch->mute = isPaused;
  if (eng::AudioChannel* ch = BG_Source.get()) ch->mute = isPaused;
}

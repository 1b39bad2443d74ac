/*
 * Routes the game's sounds to four channels: music, a footsteps loop, one-shot effects and warning
 * cues. Begin applies the stored mute choice and the player's volumes, and ApplyVolumes can push
 * changed volumes again later. A channel that is not set is skipped.
 */
#include "game/audio/SoundManager.h"

#include "game/flow/GameManager.h"
#include "game/audio/SoundCaptions.h"
#include "game/options/PlayerOptions.h"
#include "game/save/GameStats.h"

eng::InstanceCache<SoundManager> SoundManager::instance_;

SoundManager* SoundManager::Instance() { return instance_.Find(); }

void SoundManager::Init() { instance_ = this; }

void SoundManager::Begin() {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = gm ? gm->gameStats.get() : nullptr;
  // Only the exact text "False" mutes; without stats the channels keep the mute state they have.
  if (stats) MuteAll(stats->IsSoundOn() == "False");
  ApplyVolumes();
}

void SoundManager::Play_BGM(eng::Name clip) {
  if (eng::AudioChannel* ch = BGM.get()) {
    ch->clip = clip;
    ch->Play();
  }
}

void SoundManager::Play_OtherLoop(eng::Name clip) {
  if (eng::AudioChannel* ch = otherLoop.get()) {
    ch->clip = clip;
    ch->Play();
  }
}

void SoundManager::Play_OneShot(eng::Name clip) {
  if (eng::AudioChannel* ch = oneshot.get()) {
    ch->Stop();
    ch->PlayOneShot(clip);
  }
}

void SoundManager::PlayCue(eng::Name clip, const char* caption) {
  if (eng::AudioChannel* ch = cue.get()) {
    ch->Stop();
    ch->PlayOneShot(clip);
  }
  // Outside the channel check, so the caption appears even when no cue channel is set.
  SoundCaptions::Say(caption);
}

void SoundManager::SetMusicVolume(float volume) {
  // The caller's level is kept apart from the player's volume so that reapplying never compounds:
  // level 0.4 at player volume 0.5 gives 0.2 each time.
  musicLevel_ = volume;
  if (eng::AudioChannel* ch = BGM.get()) ch->volume = volume * player_options::MusicVolume();
}

void SoundManager::ApplyVolumes() {
  SetMusicVolume(musicLevel_);
  const float effects = player_options::EffectsVolume();
  for (const auto* ref : {&oneshot, &otherLoop, &cue})
    if (eng::AudioChannel* ch = ref->get()) ch->volume = effects;
}

void SoundManager::StopOneShot() {
  if (eng::AudioChannel* ch = oneshot.get()) ch->Stop();
}

void SoundManager::StopOtherLoop() {
  if (eng::AudioChannel* ch = otherLoop.get()) ch->Stop();
}

bool SoundManager::OtherLoopPlaying() const {
  eng::AudioChannel* ch = otherLoop.get();
  return ch && ch->isPlaying();
}

void SoundManager::MuteAll(bool mute) {
  for (const auto* ref : {&oneshot, &otherLoop, &BGM, &cue})
    if (eng::AudioChannel* ch = ref->get()) ch->mute = mute;
}

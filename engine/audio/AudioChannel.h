#pragma once
#include <array>

#include "engine/core/Name.h"
#include "engine/scene/Component.h"

namespace eng {

struct AudioClip;

// A sound source on an object: its own clip (music, a loop) plus fire-and-forget one-shots. It is
// the model of what sounds: it keeps each sound's time and tells the AudioBackend what changed.
// Time runs in real seconds, so sound goes on at time scale 0 until the game pauses the channel.
// Switching the channel off stops everything it plays.
class AudioChannel : public Component {
 public:
  static constexpr int kVoices = 16;  // one-shots sounding at once; a new one cuts the oldest

  // ---- settings; clip and loop are read by Play, volume and mute at every frame
  Name clip;                  // the channel's own clip, default none
  bool loop = false;          // the own clip wraps at its end, default off
  float volume = 1;           // 0..1, default 1; values outside are clamped
  bool mute = false;          // silent but still playing and advancing, default off
  bool playOnEnable = false;  // Play() each time the channel is switched on, default off

  // ---- the own clip
  // Starts `clip` from 0, also when it plays already, and ends a pause. A channel that is
  // switched off, an empty clip or one missing from the AudioLibrary logs a warning and changes
  // nothing.
  void Play();
  // Silences the own clip and the one-shots.
  void Stop();
  // Holds the own clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }  // the own clip, also when muted
  bool isPaused() const { return paused_; }
  float time() const { return time_; }  // seconds into the own clip, 0 when it does not play

  // ---- one-shots
  // Plays `clip` once on a free voice at volume × volumeScale, beside the own clip; the same
  // warnings as Play.
  void PlayOneShot(Name clip, float volumeScale = 1);
  int activeOneShots() const;

  void Enabled() override;
  void Tick() override;
  void Disabled() override;

 private:
  struct Voice {
    Name clip;
    float time = 0;    // seconds into it
    float length = 0;  // seconds
    bool active = false;
  };
  const AudioClip* Lookup(Name clipName, const char* what);
  bool Sounding() const { return playing_ || paused_ || activeOneShots() > 0; }
  float ClampedVolume() const;
  void ReportMix();  // tells the backend about volume or mute it has not heard yet
  void Advance(float seconds);

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;    // seconds into the own clip
  float length_ = 0;  // seconds of the own clip while it plays
  bool looping_ = false;  // `loop` as it was when the own clip started
  std::array<Voice, kVoices> voices_{};
  bool mixReported_ = false;  // the backend has heard reportedVolume_ / reportedMute_
  float reportedVolume_ = 1;
  bool reportedMute_ = false;
};

}  // namespace eng

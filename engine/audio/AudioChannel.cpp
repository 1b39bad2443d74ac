/*
 * Keeps the time of a channel's own clip and its one-shot voices, and passes each change to the
 * AudioBackend if one is set. Play and PlayOneShot resolve names through Lookup and record the
 * sound; Tick then reports a changed mix and, unless paused, moves the sounds along in Advance.
 * The model works the same without a backend, as no state depends on its answer.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

// Returns null after logging one warning with the first problem found; `what` names the calling
// operation in it. Callers return on null before touching any state.
const AudioClip* AudioChannel::Lookup(Name clipName, const char* what) {
  const char* problem = nullptr;
  const AudioClip* found = nullptr;
  if (!IsActiveAndEnabled()) {
    problem = "the channel is switched off";
  } else if (clipName.empty()) {
    problem = "no clip set";
  } else if (const AudioLibrary* lib = world().FindComponent<AudioLibrary>()) {
    found = lib->Find(clipName);
    if (!found) problem = "the clip is not in the audio library";
  } else {
    problem = "there is no audio library";
  }
  if (problem)
    Log::Warning(std::string(what) + " '" + clipName.str() + "' on '" + object().name() + "' ignored: " + problem);
  return found;
}

float AudioChannel::ClampedVolume() const { return std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::ReportMix() {
  float v = ClampedVolume();
  // Compares with the last values sent, so an unchanged mix is not repeated every frame.
  if (mixReported_ && v == reportedVolume_ && mute == reportedMute_) return;
  mixReported_ = true;
  reportedVolume_ = v;
  reportedMute_ = mute;
  if (AudioBackend* b = AudioBackend::Get()) b->VolumeChanged(id(), v, mute);
}

void AudioChannel::Play() {
  const AudioClip* c = Lookup(clip, "Play");
  if (!c) return;
  if (paused_) {
    // The one-shots held by the pause go on with the new clip.
    paused_ = false;
    if (AudioBackend* b = AudioBackend::Get()) b->PausedChanged(id(), false);
  }
  playing_ = true;
  time_ = 0;
  // Length and loop flag are copied, so later changes to the library or to `loop` don't affect the
  // clip now playing.
  length_ = c->length;
  looping_ = loop;
  // ClipStarted carries volume and mute itself, so the mix counts as reported and the next Tick
  // stays quiet.
  mixReported_ = true;
  reportedVolume_ = ClampedVolume();
  reportedMute_ = mute;
  if (AudioBackend* b = AudioBackend::Get()) b->ClipStarted(id(), c->name, reportedVolume_, mute, looping_);
}

void AudioChannel::PlayOneShot(Name clipName, float volumeScale) {
  const AudioClip* c = Lookup(clipName, "PlayOneShot");
  if (!c) return;
  // Takes the first free slot; with none free, the loop ends on the one with the largest time.
  // Equal times keep the lower slot.
  int slot = 0;
  for (int i = 0; i < kVoices; ++i) {
    if (!voices_[i].active) {
      slot = i;
      break;
    }
    if (voices_[i].time > voices_[slot].time) slot = i;  // all busy: the one that sounded longest
  }
  voices_[slot] = {c->name, 0, c->length, true};
  // Must come before OneShot, which passes only the scale and relies on the backend knowing the
  // channel's volume.
  ReportMix();
  // A negative scale becomes 0; there is no upper limit here.
  if (AudioBackend* b = AudioBackend::Get()) b->OneShot(id(), slot, c->name, std::max(0.0f, volumeScale));
}

int AudioChannel::activeOneShots() const {
  int n = 0;
  for (const Voice& v : voices_) n += v.active;
  return n;
}

void AudioChannel::Stop() {
  // A channel that is already silent sends no second Stopped. A paused one counts as sounding, so
  // it is stopped too.
  if (!Sounding()) return;
  playing_ = false;
  paused_ = false;
  time_ = 0;
  for (Voice& v : voices_) v.active = false;
  // The backend may forget a silent channel; the next sound tells it the mix again.
  mixReported_ = false;
  if (AudioBackend* b = AudioBackend::Get()) b->Stopped(id());
}

void AudioChannel::Pause() {
  // Only a channel with something to hold can be paused, so a pause can't be set ahead of the
  // first sound.
  if (paused_ || !Sounding()) return;
  paused_ = true;
  if (AudioBackend* b = AudioBackend::Get()) b->PausedChanged(id(), true);
}

void AudioChannel::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioBackend* b = AudioBackend::Get()) b->PausedChanged(id(), false);
}

void AudioChannel::Enabled() {
  if (playOnEnable) Play();
}

void AudioChannel::Disabled() { Stop(); }

void AudioChannel::Tick() {
  if (!Sounding()) return;
  // Runs during a pause as well, so the backend has the current mix when the sounds go on.
  ReportMix();
  if (!paused_) Advance(static_cast<float>(world().time().unscaledDelta));
}

void AudioChannel::Advance(float seconds) {
  if (seconds <= 0) return;
  if (playing_) {
    time_ += seconds;
    if (looping_) {
      // fmod keeps the overshoot, even across several loops in one long frame: 5 s into a 2 s clip
      // gives 1 s. The library accepts only lengths above 0.
      time_ = std::fmod(time_, length_);
    } else if (time_ >= length_) {
      // Ended by itself: the backend's sound has the same length and ends too.
      playing_ = false;
      time_ = 0;
    }
  }
  for (Voice& v : voices_) {
    if (!v.active) continue;
    v.time += seconds;
    if (v.time >= v.length) v.active = false;
  }
}

}  // namespace eng

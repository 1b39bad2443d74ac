#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Name.h"

namespace eng {

// Where the channels' sound events go; the platform implements it and makes the sound. The
// channels are the model: they keep time, the backend only follows. Each call names the channel
// component it comes from.
//
// A channel reports its volume and mute before its first one-shot and whenever they change while
// it sounds, so the backend always knows the mix a one-shot is heard at.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // The channel's own clip starts from its beginning, replacing the clip it played before (its
  // one-shots go on). volume 0..1; a muted clip plays on silently.
  virtual void ClipStarted(ComponentId channel, Name clip, float volume, bool muted, bool loop) = 0;
  // Everything of the channel falls silent: its clip and its one-shots.
  virtual void Stopped(ComponentId channel) = 0;
  // Everything of the channel holds (true) or goes on from where it held (false).
  virtual void PausedChanged(ComponentId channel, bool paused) = 0;
  // The channel's volume 0..1 or mute changed; applies to its clip and its one-shots.
  virtual void VolumeChanged(ComponentId channel, float volume, bool muted) = 0;
  // A one-shot in voice slot `voice` of the channel, cutting whatever that slot still played;
  // heard at the channel's volume times volumeScale.
  virtual void OneShot(ComponentId channel, int voice, Name clip, float volumeScale) = 0;

  // The backend in use, null for none (silent). The shells set theirs at start-up and clear it
  // before destroying it; tests set a fake.
  static void Set(AudioBackend* backend);
  static AudioBackend* Get();
};

}  // namespace eng

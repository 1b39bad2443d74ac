/*
 * Plays the engine's audio channels through OpenAL, with one source for a channel's clip and one
 * for each one-shot voice. Clips are synthesised into buffers in list order by MakeMoreClips, or
 * early by Buffer when one is asked for before its turn; clipMade_ keeps the two from making a
 * clip twice. Sources move between freeSources_ and the channels, while allSources_ remembers each
 * one for the destructor. A buffer or source of 0 means there is none, and the sound is skipped.
 */
#include "platform/sound/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <iterator>

#include "engine/core/Log.h"
#include "game/content/SoundLibrary.h"

namespace platform::sound {

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Create() {
  std::unique_ptr<OpenAlAudioBackend> out = CreateLazily();
  if (out)
    while (out->MakeMoreClips()) {
    }
  return out;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::CreateLazily() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    eng::Log::Warning("No audio device: the game plays silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    // The context may exist yet fail to become current. It is destroyed before the device is
    // closed, since OpenAL will not close a device that still has contexts.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    eng::Log::Warning("No audio context: the game plays silently");
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> out(new OpenAlAudioBackend());
  out->device_ = device;
  out->context_ = context;
  out->clipMade_.assign(std::size(content::kSoundNames), false);
  out->freeSources_.reserve(64);
  return out;
}

bool OpenAlAudioBackend::MakeMoreClips() {
  for (; nextClip_ < clipMade_.size(); ++nextClip_)
    if (!clipMade_[nextClip_]) {
      // Steps past the clip as it is made, so each call does one synthesis at most and the next
      // call resumes behind it.
      MakeClip(nextClip_++);
      return true;
    }
  return false;
}

void OpenAlAudioBackend::MakeClip(size_t index) {
  // Marked before the work, so a sound that cannot be synthesised is not tried again on every
  // play.
  clipMade_[index] = true;
  const char* name = content::kSoundNames[index];
  content::PcmClip pcm;
  if (!content::SynthesizeSound(name, pcm)) return;
  ALuint b = 0;
  alGenBuffers(1, &b);
  // OpenAL takes the size in bytes: 1000 samples of 16 bits make 2000.
  alBufferData(b, AL_FORMAT_MONO16, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)),
               pcm.sampleRate);
  const eng::Name n(name);
  // Indexed by name id, with zeros in the gaps: id 9 grows a table of 4 entries to 10.
  if (buffers_.size() <= n.id()) buffers_.resize(n.id() + 1, 0);
  buffers_[n.id()] = b;
  allBuffers_.push_back(b);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // Unregisters only itself, so another backend set in the meantime stays in place.
  if (eng::AudioBackend::Get() == this) eng::AudioBackend::Set(nullptr);
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // a source.
  for (unsigned s : allSources_) {
    alSourceStop(s);
    alDeleteSources(1, &s);
  }
  for (unsigned b : allBuffers_) alDeleteBuffers(1, &b);
  // OpenAL does not allow destroying the current context, so it is released first.
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlAudioBackend::Buffer(eng::Name clip) {
  if (clip.id() < buffers_.size() && buffers_[clip.id()]) return buffers_[clip.id()];
  // A clip played before its turn is made now.
  for (size_t i = nextClip_; i < clipMade_.size(); ++i)
    if (!clipMade_[i] && eng::Name(content::kSoundNames[i]) == clip) MakeClip(i);
  // Looked up afresh because MakeClip may have grown the table. The result is 0 for a failed clip
  // or a name outside the sound list.
  return clip.id() < buffers_.size() ? buffers_[clip.id()] : 0;
}

unsigned OpenAlAudioBackend::TakeSource() {
  if (!freeSources_.empty()) {
    // A reused source still has its last user's gain and looping, so callers set both before
    // playing it.
    const unsigned s = freeSources_.back();
    freeSources_.pop_back();
    return s;
  }
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR || s == 0) return 0;  // out of sources: this sound is skipped
  allSources_.push_back(s);
  return s;
}

OpenAlAudioBackend::Channel& OpenAlAudioBackend::ChannelFor(eng::ComponentId id) { return channels_[id]; }

int OpenAlAudioBackend::sourcesInUse() const {
  return static_cast<int>(allSources_.size() - freeSources_.size());
}

void OpenAlAudioBackend::Apply(const Channel& c) {
  // Voices multiply their own scale in: volume 0.5 with scale 0.8 plays at 0.4. Muting only sets
  // the gain to 0, so the sources keep running.
  const float g = c.muted ? 0.0f : c.volume;
  if (c.main) alSourcef(c.main, AL_GAIN, g);
  for (int i = 0; i < kVoices; ++i)
    if (c.voices[static_cast<size_t>(i)]) alSourcef(c.voices[static_cast<size_t>(i)], AL_GAIN, g * c.scale[static_cast<size_t>(i)]);
}

void OpenAlAudioBackend::ClipStarted(eng::ComponentId id, eng::Name clip, float volume, bool muted, bool loop) {
  Channel& c = ChannelFor(id);
  c.volume = volume, c.muted = muted;
  if (!c.main) c.main = TakeSource();
  if (!c.main) return;
  // The source must be stopped first: OpenAL rejects a new buffer on one that is playing or
  // paused.
  alSourceStop(c.main);
  alSourcei(c.main, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
  alSourcei(c.main, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  Apply(c);
  if (Buffer(clip)) alSourcePlay(c.main);
}

void OpenAlAudioBackend::Stopped(eng::ComponentId id) {
  // Uses find rather than ChannelFor, so stopping an unknown channel does not create one.
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Channel& c = it->second;
  auto release = [&](unsigned& s) {
    if (!s) return;
    alSourceStop(s);
    // The buffer is detached before the source returns to the pool, so an idle source holds no
    // clip.
    alSourcei(s, AL_BUFFER, 0);
    freeSources_.push_back(s);
    s = 0;
  };
  release(c.main);
  for (unsigned& v : c.voices) release(v);
  channels_.erase(it);
}

void OpenAlAudioBackend::PausedChanged(eng::ComponentId id, bool paused) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Channel& c = it->second;
  auto apply = [&](unsigned s) {
    if (!s) return;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    // The state is checked because alSourcePlay on a source that has finished would start its clip
    // again; only paused ones may resume.
    if (paused && state == AL_PLAYING) alSourcePause(s);
    if (!paused && state == AL_PAUSED) alSourcePlay(s);
  };
  apply(c.main);
  for (unsigned v : c.voices) apply(v);
}

void OpenAlAudioBackend::VolumeChanged(eng::ComponentId id, float volume, bool muted) {
  // Creates the channel if needed, so a volume set before its first one-shot is kept for it.
  Channel& c = ChannelFor(id);
  c.volume = volume, c.muted = muted;
  Apply(c);
}

void OpenAlAudioBackend::OneShot(eng::ComponentId id, int voice, eng::Name clip, float volumeScale) {
  // Checked before a channel or source is taken, so a bad voice or missing clip uses up nothing.
  if (voice < 0 || voice >= kVoices || !Buffer(clip)) return;
  Channel& c = ChannelFor(id);
  unsigned& s = c.voices[static_cast<size_t>(voice)];
  if (!s) s = TakeSource();
  if (!s) return;
  // Kept so that later volume changes through Apply preserve this one-shot's share.
  c.scale[static_cast<size_t>(voice)] = volumeScale;
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
  alSourcei(s, AL_LOOPING, AL_FALSE);
  alSourcef(s, AL_GAIN, (c.muted ? 0.0f : c.volume) * volumeScale);
  alSourcePlay(s);
}

// The listener's gain acts on the whole output, so the gains set on each source stay as they are.
void OpenAlAudioBackend::SetSilenced(bool silenced) { alListenerf(AL_GAIN, silenced ? 0.0f : 1.0f); }

}  // namespace platform::sound

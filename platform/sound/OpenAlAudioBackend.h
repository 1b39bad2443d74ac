#pragma once
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace platform::sound {

// The channels' sound through OpenAL (OpenAL Soft on the desktop, the browser's Web Audio under
// Emscripten): every clip of game/content/SoundLibrary synthesised and uploaded once, one source
// per channel clip and per one-shot voice. Sources come from a pool and go back to it when their
// channel stops, so scene reloads never add up.
class OpenAlAudioBackend : public eng::AudioBackend {
 public:
  ~OpenAlAudioBackend() override;
  // Null (the game stays silent, logged) when no audio device opens.
  static std::unique_ptr<OpenAlAudioBackend> Create();
  // The same with no clip made yet: each comes with MakeMoreClips(), or when it is first played.
  static std::unique_ptr<OpenAlAudioBackend> CreateLazily();
  // Synthesises and uploads one more clip; false once every clip is made.
  bool MakeMoreClips();

  // Everything silent (the window lost focus, the page was hidden) or audible again; channels
  // keep their state, so sound comes back where the game is.
  void SetSilenced(bool silenced);
  int sourcesInUse() const;

  void ClipStarted(eng::ComponentId channel, eng::Name clip, float volume, bool muted, bool loop) override;
  void Stopped(eng::ComponentId channel) override;
  void PausedChanged(eng::ComponentId channel, bool paused) override;
  void VolumeChanged(eng::ComponentId channel, float volume, bool muted) override;
  void OneShot(eng::ComponentId channel, int voice, eng::Name clip, float volumeScale) override;

 private:
  static constexpr int kVoices = 16;
  struct Channel {
    unsigned main = 0;                      // source of the channel's own clip, 0 = none yet
    std::array<unsigned, kVoices> voices{};  // one-shot sources, 0 = none yet
    std::array<float, kVoices> scale{};
    float volume = 1;
    bool muted = false;
  };
  OpenAlAudioBackend() = default;
  unsigned Buffer(eng::Name clip);
  void MakeClip(size_t index);  // index into content::kSoundNames
  unsigned TakeSource();
  Channel& ChannelFor(eng::ComponentId id);
  void Apply(const Channel& c);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::vector<unsigned> buffers_;        // by Name id, 0 = none
  std::vector<unsigned> allBuffers_;
  std::vector<bool> clipMade_;           // by index into content::kSoundNames (failures count as made)
  size_t nextClip_ = 0;                  // where MakeMoreClips looks for a clip still to make
  std::vector<unsigned> freeSources_;
  std::vector<unsigned> allSources_;
  std::unordered_map<eng::ComponentId, Channel> channels_;
};

}  // namespace platform::sound

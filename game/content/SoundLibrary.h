#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {
class AudioLibrary;
}

namespace content {

// The game's sounds, synthesised at start-up: the music loop and every effect.
inline constexpr const char* kSoundNames[] = {"bgm",    "coin",  "jump",      "slide", "power", "highscore",
                                              "letter", "click", "footsteps", "death", "hit",   "horn",
                                              "power_low"};
inline constexpr int kSoundSampleRate = 22050;  // Hz, mono

// One clip as 16-bit mono samples.
struct PcmClip {
  int sampleRate = kSoundSampleRate;  // Hz
  std::vector<int16_t> samples;
  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

// Length in seconds of the named clip as SynthesizeSound makes it; 0 for an unknown name.
float SoundLength(std::string_view name);
// The clip's samples; false for an unknown name. Deterministic.
bool SynthesizeSound(std::string_view name, PcmClip& out);
// Adds every clip to the library with its exact length, so the channels' clocks match the sound.
void RegisterSounds(eng::AudioLibrary& library);

}  // namespace content

#pragma once
// The player's own settings, saved under option_keys and read from the current world's Prefs
// (each getter gives its default when there is no world). Every setter saves at once and applies
// the change at once: volumes to the sound channels, the text size to every screen; the others are
// read where they matter, so they hold from the next frame.
namespace eng {
class World;
}

namespace player_options {

enum class TextSize : int { Normal = 0, Large = 1, Largest = 2 };
inline constexpr int kTextSizes = 3;
// The factor texts are drawn at: 1, 1.25, 1.5.
float TextScaleOf(TextSize size);
// The names shown, by TextSize.
inline constexpr const char* kTextSizeNames[kTextSizes] = {"Normal", "Large", "Largest"};

// The share of an effect's particles drawn with reduced motion.
inline constexpr float kReducedParticleShare = 1.0f / 3;
// The share drawn now.
float ParticleShare();

// A relaxed run's speed, as a fraction of the normal one.
inline constexpr float kRelaxedPace = 0.8f;

float MusicVolume();  // 0..1
void SetMusicVolume(float volume);
float EffectsVolume();  // 0..1
void SetEffectsVolume(float volume);
bool Haptics();
void SetHaptics(bool on);
bool ReducedMotion();
void SetReducedMotion(bool on);
TextSize TextSizeChoice();
void SetTextSize(TextSize size);
bool Captions();
void SetCaptions(bool on);
bool RelaxedSpeed();
void SetRelaxedSpeed(bool on);

bool InstantSwipes();
void SetInstantSwipes(bool on);
bool TapZones();
void SetTapZones(bool on);
// The tap zones' overlay has been shown (it is shown once).
bool TapZonesShown();
void SetTapZonesShown();

enum class Sensitivity : int { Low = 0, Normal = 1, High = 2 };
inline constexpr int kSensitivities = 3;
// The names shown, by Sensitivity.
inline constexpr const char* kSensitivityNames[kSensitivities] = {"Low", "Normal", "High"};
Sensitivity SwipeSensitivity();
void SetSwipeSensitivity(Sensitivity s);
// What the minimum travel of a swipe is multiplied by: 2 (low: a longer stroke), 1, 0.5 (high).
float SwipeTravelScale();

// The text size as saved, onto the world's UI (at every scene build, so the first frame has it).
void ApplyTextSize(eng::World& world);

}  // namespace player_options

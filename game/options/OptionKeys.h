#pragma once
// The saved keys of the player's own settings (the settings screen), each declared once here:
// whatever reads or writes one names it from this header. Spelt exactly as saved.
namespace option_keys {

inline constexpr const char* kMusicVolume = "musicVolume";      // float 0..1, default 1
inline constexpr const char* kEffectsVolume = "effectsVolume";  // float 0..1, default 1
// int 0 off, 1 on; absent: on where the device can vibrate, off where it cannot.
inline constexpr const char* kHaptics = "haptics";
// int 0 off, 1 on, default 0; the web page seeds it from the system's reduced-motion setting.
inline constexpr const char* kReducedMotion = "reducedMotion";
inline constexpr const char* kTextSize = "textSize";            // int 0 normal, 1 large, 2 largest; 0
inline constexpr const char* kCaptions = "captions";            // int 0 off, 1 on, default 0
inline constexpr const char* kRelaxedSpeed = "relaxedSpeed";    // int 0 off, 1 on (runs at 80 %), 0
inline constexpr const char* kRelaxedHighScore = "highScoreRelaxed";  // int, best relaxed run; 0
// Ways to steer: a swipe acts while the finger moves; taps on zones of the screen steer; how far a
// finger must travel to swipe.
inline constexpr const char* kInstantSwipes = "instantSwipes";        // int 0 off, 1 on, default 0
inline constexpr const char* kTapZones = "tapZones";                  // int 0 off, 1 on, default 0
inline constexpr const char* kTapZonesShown = "tapZonesShown";        // int 1 once the zones were shown; 0
inline constexpr const char* kSwipeSensitivity = "swipeSensitivity";  // int 0 low, 1 normal, 2 high; 1

}  // namespace option_keys

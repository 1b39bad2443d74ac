/*
 * Reads and writes the player's settings straight through the current world's Prefs, keeping no
 * copy, so each getter sees the latest saved value. Small helpers carry the shared rules: a
 * missing world gives the default on reading and drops the write, and levels and choices are
 * brought into range both ways. Setters whose effect lives elsewhere then push it on, to the sound
 * manager, the UI or the runner.
 */
#include "game/options/PlayerOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/services/Haptics.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/options/OptionKeys.h"
#include "game/player/PlayerScript.h"

namespace player_options {
namespace {

eng::Prefs* SavedPrefs() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? &w->prefs() : nullptr;
}

bool ReadFlag(const char* key, bool def) {
  eng::Prefs* p = SavedPrefs();
  // Any saved number but 0 reads as on; `def` serves both an absent key and a missing world.
  return p ? p->GetInt(key, def ? 1 : 0) != 0 : def;
}

void WriteFlag(const char* key, bool on) {
  if (eng::Prefs* p = SavedPrefs()) p->SetInt(key, on ? 1 : 0);
}

// A saved level outside 0..1 (or not a number) reads as the nearest sane one.
float ReadLevel(const char* key) {
  eng::Prefs* p = SavedPrefs();
  const float v = p ? p->GetFloat(key, 1) : 1;
  // NaN needs its own test, since its comparisons are all false and clamp would hand it back
  // unchanged.
  return std::isnan(v) ? 1 : std::clamp(v, 0.0f, 1.0f);
}

void WriteLevel(const char* key, float v) {
  if (eng::Prefs* p = SavedPrefs()) p->SetFloat(key, std::isnan(v) ? 1 : std::clamp(v, 0.0f, 1.0f));
}

void ApplyVolumes() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ApplyVolumes();
}

}  // namespace

// Normal and any value outside the enum share the default, 1.
float TextScaleOf(TextSize size) {
  switch (size) {
    case TextSize::Large: return 1.25f;
    case TextSize::Largest: return 1.5f;
    default: return 1;
  }
}

float MusicVolume() { return ReadLevel(option_keys::kMusicVolume); }
void SetMusicVolume(float volume) {
  // Saved first: ApplyVolumes is handed no value, so the new level has to be in Prefs by then.
  WriteLevel(option_keys::kMusicVolume, volume);
  ApplyVolumes();
}

float EffectsVolume() { return ReadLevel(option_keys::kEffectsVolume); }
void SetEffectsVolume(float volume) {
  WriteLevel(option_keys::kEffectsVolume, volume);
  ApplyVolumes();
}

bool Haptics() {
  eng::World* w = eng::World::CurrentOrNull();
  const eng::Haptics* motor = w ? w->services().haptics : nullptr;
  // The motor only decides the default; once the player has chosen, the saved 0 or 1 wins on any
  // device.
  return ReadFlag(option_keys::kHaptics, motor && motor->Available());
}
void SetHaptics(bool on) { WriteFlag(option_keys::kHaptics, on); }

bool ReducedMotion() { return ReadFlag(option_keys::kReducedMotion, false); }
float ParticleShare() { return ReducedMotion() ? kReducedParticleShare : 1; }
void SetReducedMotion(bool on) { WriteFlag(option_keys::kReducedMotion, on); }

TextSize TextSizeChoice() {
  eng::Prefs* p = SavedPrefs();
  const int v = p ? p->GetInt(option_keys::kTextSize, 0) : 0;
  // The clamp keeps the cast inside the enum: a saved 7 reads as 2, Largest, and -1 as Normal.
  return static_cast<TextSize>(std::clamp(v, 0, kTextSizes - 1));
}
void SetTextSize(TextSize size) {
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return;
  w->prefs().SetInt(option_keys::kTextSize, std::clamp(static_cast<int>(size), 0, kTextSizes - 1));
  ApplyTextSize(*w);
}

bool Captions() { return ReadFlag(option_keys::kCaptions, false); }
void SetCaptions(bool on) { WriteFlag(option_keys::kCaptions, on); }

bool RelaxedSpeed() { return ReadFlag(option_keys::kRelaxedSpeed, false); }
void SetRelaxedSpeed(bool on) {
  WriteFlag(option_keys::kRelaxedSpeed, on);
  // A runner already in the scene changes pace at once; without one only the flag is saved.
  if (PlayerScript* runner = PlayerScript::instance()) runner->paceScale = on ? kRelaxedPace : 1;
}

bool InstantSwipes() { return ReadFlag(option_keys::kInstantSwipes, false); }
void SetInstantSwipes(bool on) { WriteFlag(option_keys::kInstantSwipes, on); }
bool TapZones() { return ReadFlag(option_keys::kTapZones, false); }
void SetTapZones(bool on) { WriteFlag(option_keys::kTapZones, on); }
bool TapZonesShown() { return ReadFlag(option_keys::kTapZonesShown, false); }
void SetTapZonesShown() { WriteFlag(option_keys::kTapZonesShown, true); }

Sensitivity SwipeSensitivity() {
  eng::Prefs* p = SavedPrefs();
  // The default is 1, Normal, not the lowest choice.
  const int v = p ? p->GetInt(option_keys::kSwipeSensitivity, 1) : 1;
  return static_cast<Sensitivity>(std::clamp(v, 0, kSensitivities - 1));
}
void SetSwipeSensitivity(Sensitivity s) {
  if (eng::Prefs* p = SavedPrefs()) p->SetInt(option_keys::kSwipeSensitivity, std::clamp(static_cast<int>(s), 0, kSensitivities - 1));
}

float SwipeTravelScale() {
  switch (SwipeSensitivity()) {
    case Sensitivity::Low: return 2;
    case Sensitivity::High: return 0.5f;
    default: return 1;
  }
}

void ApplyTextSize(eng::World& world) {
  // Works on the world it is given, not the current one, so it can serve a world still being
  // built.
  const int v = std::clamp(world.prefs().GetInt(option_keys::kTextSize, 0), 0, kTextSizes - 1);
  world.ui().SetTextScale(TextScaleOf(static_cast<TextSize>(v)));
}

}  // namespace player_options

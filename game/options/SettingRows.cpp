/*
 * Defines the settings table and the plain functions its rows point to. A row's read and write
 * turn the screen's whole numbers into the options' own types: steps into levels, 0 or 1 into
 * flags, an index into an enum. `arg` lets rows share a function, picking the volume or the key.
 * Some writes reach further than their own setting: raising a volume turns the sound on, and
 * turning tap zones on makes them show again.
 */
#include "game/options/SettingRows.h"

#include <cctype>
#include <cmath>
#include <iterator>

#include "game/flow/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/save/GameStats.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

using Kind = SettingRow::Kind;
namespace po = player_options;

// Rounds to the nearest step, so a saved 0.24 shows as 2 and 0.25 as 3; truncating could also lose
// a step to float error.
int ToSteps(float level) { return static_cast<int>(std::lround(level * SettingRow::kLevelSteps)); }
float FromSteps(int steps) { return static_cast<float>(steps) / SettingRow::kLevelSteps; }

bool SoundOn() {
  GameManager* gm = GameManager::Instance();
  // Sound counts as on unless the saved text is exactly "False", so without a manager or stats it
  // reads as on.
  return !(gm && gm->gameStats && gm->gameStats->IsSoundOn() == "False");
}

// The menu's sound button and this row are one setting: the menu flips it, so its picture follows.
void SetSoundOn(bool on) {
  // The menu's Sound takes no target value, so asking for the state already held must stop here or
  // it would be flipped away.
  if (SoundOn() == on) return;
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) {
    menu->Sound();
  } else if (GameManager* gm = GameManager::Instance(); gm && gm->gameStats) {
    // With no menu up, the saved flag and the mute are set here together; turning on saves "True"
    // and unmutes.
    gm->gameStats->SetIsSoundOn(on ? "True" : "False");
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteAll(!on);
  }
}

// Turning a volume up means the player wants to hear it. `music`: 1 music, 0 effects.
void WriteLevel(int music, int steps) {
  // Step 0 leaves the sound switch as it is: silencing the music must not mute the effects too.
  if (steps > 0) SetSoundOn(true);
  if (music) po::SetMusicVolume(FromSteps(steps));
  else po::SetEffectsVolume(FromSteps(steps));
}
int ReadLevel(int music) { return ToSteps(music ? po::MusicVolume() : po::EffectsVolume()); }

// A toggle's pair of functions, from a bool getter and setter.
template <bool (*Get)()>
int ReadFlag(int) {
  // The getter is a template argument, so each toggle gets a plain function that fits the row's
  // `read` pointer; the unnamed int is the row's `arg`, unused.
  return Get() ? 1 : 0;
}
template <void (*Set)(bool)>
void WriteFlag(int, int v) {
  Set(v != 0);
}

eng::KeyMap* Keys() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? &w->input().keys() : nullptr;
}

// Turned on, the zones are shown again at the next run.
void SetTapZonesAgain(bool on) {
  // Only a change from off to on forgets that the zones were shown. The test has to come before
  // SetTapZones, which overwrites the old value it reads.
  if (on && !po::TapZones())
    if (eng::World* w = eng::World::CurrentOrNull()) w->prefs().DeleteKey(option_keys::kTapZonesShown);
  po::SetTapZones(on);
}

// A key row's control is its `arg`.
void CaptureKey(int arg) {
  const auto c = static_cast<eng::Control>(arg);
  // Pressing a row that is already waiting for a key cancels the wait; pressing another row's
  // button moves the wait to that control.
  if (eng::KeyMap* map = Keys()) map->Capture(map->capturing() == c ? eng::Control::None : c);
}

std::string KeyText(int arg) {
  const auto c = static_cast<eng::Control>(arg);
  const eng::KeyMap* map = Keys();
  if (!map) return "";
  // Waiting comes before the key's name, so the button prompts even when a key is already set.
  if (map->capturing() == c) return "Press a key";
  std::string key(map->FirstKey(c));
  // Only one-character names are raised, "a" to "A"; longer ones stay as they are. The unsigned
  // cast matters because toupper is undefined for negative values.
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key.empty() ? "None" : key;
}

void ResetKeys(int) {
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return;
  // Reset before Save, so that the defaults are what gets written.
  w->input().keys().ResetToDefaults();
  w->input().keys().Save(w->prefs());
}

int ReadTextSize(int) { return static_cast<int>(po::TextSizeChoice()); }
// The index is cast unchecked here; the setter clamps it before saving.
void WriteTextSize(int, int i) { po::SetTextSize(static_cast<po::TextSize>(i)); }
int ReadSensitivity(int) { return static_cast<int>(po::SwipeSensitivity()); }
void WriteSensitivity(int, int i) { po::SetSwipeSensitivity(static_cast<po::Sensitivity>(i)); }

constexpr const char* kReset[] = {"Reset"};

constexpr SettingRow ToggleRow(const char* id, const char* label, int (*read)(int), void (*write)(int, int),
                               int page = 0) {
  return {.id = id, .label = label, .kind = Kind::Toggle, .page = page, .read = read, .write = write};
}
constexpr SettingRow KeyRow(const char* id, const char* label, eng::Control c) {
  // The control travels as an int in `arg`, and CaptureKey and KeyText cast it back, so one pair
  // of functions serves all the key rows.
  return {.id = id, .label = label, .kind = Kind::Action, .page = 2, .arg = static_cast<int>(c), .act = CaptureKey,
          .text = KeyText};
}

// The game's page, then the controls page (the ways to steer), then the keys page (a row per key a
// player may move elsewhere).
const SettingRow kRows[] = {
    ToggleRow(menu_ops::kSound, "Sound", ReadFlag<SoundOn>, WriteFlag<SetSoundOn>),
    {.id = "Music", .label = "Music", .kind = Kind::Level, .arg = 1, .read = ReadLevel, .write = WriteLevel},
    {.id = "Effects", .label = "Effects", .kind = Kind::Level, .arg = 0, .read = ReadLevel, .write = WriteLevel},
    ToggleRow("Haptics", "Vibration", ReadFlag<po::Haptics>, WriteFlag<po::SetHaptics>),
    ToggleRow("ReducedMotion", "Reduced motion", ReadFlag<po::ReducedMotion>, WriteFlag<po::SetReducedMotion>),
    {.id = "TextSize", .label = "Text size", .kind = Kind::Choice, .choices = po::kTextSizeNames,
     .choiceCount = po::kTextSizes, .read = ReadTextSize, .write = WriteTextSize},
    ToggleRow("Captions", "Sound captions", ReadFlag<po::Captions>, WriteFlag<po::SetCaptions>),

    ToggleRow("InstantSwipes", "Instant swipes", ReadFlag<po::InstantSwipes>, WriteFlag<po::SetInstantSwipes>, 1),
    ToggleRow("TapZones", "Tap zones", ReadFlag<po::TapZones>, WriteFlag<SetTapZonesAgain>, 1),
    {.id = "SwipeSensitivity", .label = "Swipe sensitivity", .kind = Kind::Choice, .page = 1,
     .choices = po::kSensitivityNames, .choiceCount = po::kSensitivities, .read = ReadSensitivity,
     .write = WriteSensitivity},
    // How fast the run goes is how it is played: beside the ways to steer, where there is room to
    // say what it means for the scores.
    ToggleRow("RelaxedSpeed", "Relaxed speed", ReadFlag<po::RelaxedSpeed>, WriteFlag<po::SetRelaxedSpeed>, 1),
    {.id = "RelaxedNote", .label = "Relaxed runs keep a best of their own and count for no score mission; their coins do.",
     .kind = Kind::Note, .page = 1},

    KeyRow("KeyLeft", "Left key", eng::Control::Left),
    KeyRow("KeyRight", "Right key", eng::Control::Right),
    KeyRow("KeyUp", "Jump key", eng::Control::Up),
    KeyRow("KeyDown", "Roll key", eng::Control::Down),
    KeyRow("KeyCharge", "Vantrel run key", eng::Control::Charge),
    KeyRow("KeyPause", "Pause key", eng::Control::Pause),
    {.id = "KeysDefault", .label = "Default keys", .kind = Kind::Action, .page = 2, .choices = kReset,
     .choiceCount = 1, .act = ResetKeys},
};

constexpr const char* kPages[] = {"Game", "Controls", "Keys"};

}  // namespace

size_t SettingRowCount() { return std::size(kRows); }
// An index past the end gives the first row, so the reference is always valid; loops must stop by
// SettingRowCount.
const SettingRow& SettingRowAt(size_t i) { return kRows[i < std::size(kRows) ? i : 0]; }
const char* SettingPageName(int page) {
  // A page outside 0..2 is named "More", so a row given a new page number still gets a tab name.
  return page >= 0 && page < static_cast<int>(std::size(kPages)) ? kPages[page] : "More";
}

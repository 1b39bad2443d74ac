#include "game/options/SettingRows.h"

#include <cctype>
#include <cmath>

#include "game/flow/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/options/OptionKeys.h"
#include "game/options/PlayerOptions.h"
#include "game/save/GameStats.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

using Kind = SettingRow::Kind;
namespace po = player_options;

int ToSteps(float level) { return static_cast<int>(std::lround(level * SettingRow::kLevelSteps)); }
float FromSteps(int steps) { return static_cast<float>(steps) / SettingRow::kLevelSteps; }

bool SoundOn() {
  GameManager* gm = GameManager::Instance();
  return !(gm && gm->gameStats && gm->gameStats->IsSoundOn() == "False");
}

// The menu's sound button and this row are one setting: the menu flips it, so its picture follows.
void SetSoundOn(bool on) {
  if (SoundOn() == on) return;
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) {
    menu->Sound();
  } else if (GameManager* gm = GameManager::Instance(); gm && gm->gameStats) {
    gm->gameStats->SetIsSoundOn(on ? "True" : "False");
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteAll(!on);
  }
}

// Turning a volume up means the player wants to hear it.
void Level(bool music, int steps) {
  if (steps > 0) SetSoundOn(true);
  if (music) po::SetMusicVolume(FromSteps(steps));
  else po::SetEffectsVolume(FromSteps(steps));
}

SettingRow Toggle(std::string id, std::string label, std::function<bool()> read, std::function<void(bool)> write) {
  SettingRow r;
  r.id = std::move(id);
  r.label = std::move(label);
  r.kind = Kind::Toggle;
  r.read = [read = std::move(read)] { return read() ? 1 : 0; };
  r.write = [write = std::move(write)](int v) { write(v != 0); };
  return r;
}

// A choice among `count` values of the enumeration E, shown by `name`.
template <class E>
SettingRow Choice(std::string id, std::string label, int count, const char* (*name)(E), E (*read)(),
                  void (*write)(E)) {
  SettingRow r;
  r.id = std::move(id);
  r.label = std::move(label);
  r.kind = Kind::Choice;
  for (int i = 0; i < count; ++i) r.choices.emplace_back(name(static_cast<E>(i)));
  r.read = [read] { return static_cast<int>(read()); };
  r.write = [write](int i) { write(static_cast<E>(i)); };
  return r;
}

eng::KeyMap* Keys() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? &w->input().keys() : nullptr;
}

// The controls page: the ways to steer; the keys page: a row per key a player may move elsewhere.
void AddControlRows(std::vector<SettingRow>& rows) {
  size_t first = rows.size();
  rows.push_back(Toggle("InstantSwipes", "Instant swipes", po::InstantSwipes, po::SetInstantSwipes));
  // Turned on, the zones are shown again at the next run.
  rows.push_back(Toggle("TapZones", "Tap zones", po::TapZones, [](bool on) {
    if (on && !po::TapZones())
      if (eng::World* w = eng::World::CurrentOrNull()) w->prefs().DeleteKey(option_keys::kTapZonesShown);
    po::SetTapZones(on);
  }));
  rows.push_back(Choice<po::Sensitivity>("SwipeSensitivity", "Swipe sensitivity", po::kSensitivities,
                                         po::SensitivityName, po::SwipeSensitivity, po::SetSwipeSensitivity));
  for (size_t i = first; i < rows.size(); ++i) rows[i].page = 1;
  first = rows.size();
  const struct {
    eng::Control control;
    const char* label;
  } keys[] = {{eng::Control::Left, "Left key"},  {eng::Control::Right, "Right key"},
              {eng::Control::Up, "Jump key"},    {eng::Control::Down, "Roll key"},
              {eng::Control::Charge, "Vantrel run key"}, {eng::Control::Pause, "Pause key"}};
  for (const auto& k : keys) {
    SettingRow r;
    r.id = "Key" + std::string(eng::KeyMap::Name(k.control));
    r.label = k.label;
    r.kind = Kind::Action;
    const eng::Control c = k.control;
    r.act = [c] {
      if (eng::KeyMap* map = Keys()) map->Capture(map->capturing() == c ? eng::Control::None : c);
    };
    r.text = [c]() -> std::string {
      const eng::KeyMap* map = Keys();
      if (!map) return "";
      if (map->capturing() == c) return "Press a key";
      std::string key(map->FirstKey(c));
      if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      return key.empty() ? "None" : key;
    };
    rows.push_back(std::move(r));
  }
  {
    SettingRow r;
    r.id = "KeysDefault";
    r.label = "Default keys";
    r.kind = Kind::Action;
    r.choices = {"Reset"};
    r.act = [] {
      eng::World* w = eng::World::CurrentOrNull();
      if (!w) return;
      w->input().keys().ResetToDefaults();
      w->input().keys().Save(w->prefs());
    };
    rows.push_back(std::move(r));
  }
  for (size_t i = first; i < rows.size(); ++i) rows[i].page = 2;
}

std::vector<SettingRow> MakeRows() {
  std::vector<SettingRow> rows;
  rows.push_back(Toggle("Sound", "Sound", SoundOn, SetSoundOn));
  for (bool music : {true, false}) {
    SettingRow r;
    r.id = music ? "Music" : "Effects";
    r.label = music ? "Music" : "Effects";
    r.kind = Kind::Level;
    r.read = [music] { return ToSteps(music ? po::MusicVolume() : po::EffectsVolume()); };
    r.write = [music](int steps) { Level(music, steps); };
    rows.push_back(std::move(r));
  }
  rows.push_back(Toggle("Haptics", "Vibration", po::Haptics, po::SetHaptics));
  rows.push_back(Toggle("ReducedMotion", "Reduced motion", po::ReducedMotion, po::SetReducedMotion));
  rows.push_back(
      Choice<po::TextSize>("TextSize", "Text size", po::kTextSizes, po::TextSizeName, po::TextSizeChoice, po::SetTextSize));
  rows.push_back(Toggle("Captions", "Sound captions", po::Captions, po::SetCaptions));
  rows.push_back(Toggle("RelaxedSpeed", "Relaxed speed", po::RelaxedSpeed, po::SetRelaxedSpeed));
  AddControlRows(rows);
  return rows;
}

}  // namespace

const std::vector<SettingRow>& SettingRows() {
  static const std::vector<SettingRow> rows = MakeRows();
  return rows;
}

const std::vector<std::string>& SettingPages() {
  static const std::vector<std::string> pages = {"Game", "Controls", "Keys"};
  return pages;
}

#include "game/options/SettingRows.h"

#include <cmath>

#include "game/flow/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/options/PlayerOptions.h"
#include "game/save/GameStats.h"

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
  {
    SettingRow r;
    r.id = "TextSize";
    r.label = "Text size";
    r.kind = Kind::Choice;
    for (int i = 0; i < po::kTextSizes; ++i) r.choices.emplace_back(po::TextSizeName(static_cast<po::TextSize>(i)));
    r.read = [] { return static_cast<int>(po::TextSizeChoice()); };
    r.write = [](int i) { po::SetTextSize(static_cast<po::TextSize>(i)); };
    rows.push_back(std::move(r));
  }
  rows.push_back(Toggle("Captions", "Sound captions", po::Captions, po::SetCaptions));
  rows.push_back(Toggle("RelaxedSpeed", "Relaxed speed", po::RelaxedSpeed, po::SetRelaxedSpeed));
  return rows;
}

}  // namespace

const std::vector<SettingRow>& SettingRows() {
  static const std::vector<SettingRow> rows = MakeRows();
  return rows;
}

const std::vector<std::string>& SettingPages() {
  static const std::vector<std::string> pages = {"Game", "Controls"};
  return pages;
}

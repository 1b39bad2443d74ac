#pragma once
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/settings/GameSettings.h"

namespace platform {

using SettingsFieldMember =
    std::variant<std::string GameSettings::*, bool GameSettings::*, int GameSettings::*, float GameSettings::*,
                 double GameSettings::*, std::vector<std::string> GameSettings::*, std::vector<int> GameSettings::*>;

// One GameSettings field a settings file may set.
struct SettingsField {
  const char* name;  // the JSON key: the field's name
  SettingsFieldMember field;
  double min = 0, max = 0;  // a number's sane range, inclusive; unused for other types
};

// Every field, in a fixed order. A field added to GameSettings needs its row.
std::span<const SettingsField> SettingsFields();

// Sixteen hex digits naming every field's value: equal settings, equal digest, on every build
// (the web's too, which reads no settings file).
std::string SettingsDigest(const GameSettings& settings);

}  // namespace platform

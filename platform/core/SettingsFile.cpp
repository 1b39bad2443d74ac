/*
 * Applies a JSON object of settings to a GameSettings. Load reads the file and hands its text to
 * Apply, which parses it, finds the table row for each key and has SetField check the value and
 * store it through the row's member pointer. A value of the wrong type fails the whole call, while
 * a single number outside its range is replaced by the default with a warning. Changes gather in a
 * copy that is assigned back only after the last key.
 */
#include "platform/core/SettingsFile.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "platform/core/LimitedJson.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SettingsFields.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Field = SettingsFieldMember;
using FieldEntry = SettingsField;

// Fifteen significant digits, as a stream would; snprintf keeps stream code out of the web build.
std::string FormatNumber(double x) {
  char buf[40];
  // The bound 1e9 prints as 1000000000 here, where plain %g would give 1e+09. The longest results,
  // such as -1.23456789012345e-308, have 22 characters and fit the buffer.
  std::snprintf(buf, sizeof buf, "%.15g", x);
  return buf;
}

// Sets one field; an empty result when the value has the field's type. A number of the right type
// outside the field's range gets the field's default and sets `outOfRange`.
std::string SetField(GameSettings& s, const FieldEntry& entry, const Json& v, bool& outOfRange) {
  // std::visit picks the overload by the type of the row's member pointer, so a type added to
  // SettingsFieldMember does not compile until it has an overload here.
  struct Visitor {
    GameSettings& s;
    const Json& v;
    const FieldEntry& entry;
    bool& outOfRange;
    // Also records the outcome in outOfRange, which is how Apply learns that a default was stored.
    // The negated form makes a NaN count as outside.
    bool InRange(double x) const {
      outOfRange = !(x >= entry.min && x <= entry.max);
      return !outOfRange;
    }
    std::string operator()(std::string GameSettings::*m) const {
      if (!v.is_string()) return "must be a string";
      s.*m = v.get<std::string>();
      return {};
    }
    std::string operator()(bool GameSettings::*m) const {
      if (!v.is_boolean()) return "must be true or false";
      s.*m = v.get<bool>();
      return {};
    }
    std::string operator()(int GameSettings::*m) const {
      // 5 passes but 5.0 does not, since the JSON library stores a number with a fraction or
      // exponent as a float.
      if (!v.is_number_integer()) return "must be a whole number";
      // Read wide: a value past int is out of range like any other, never wrapped.
      const double x = v.is_number_unsigned() ? static_cast<double>(v.get<uint64_t>()) : static_cast<double>(v.get<int64_t>());
      // The cast comes after the range check because converting a double beyond int's range is
      // undefined; table rows must therefore keep their bounds within int. The fallback is taken
      // from a fresh GameSettings, not from the value s held before.
      s.*m = InRange(x) ? static_cast<int>(x) : GameSettings().*m;
      return {};
    }
    std::string operator()(float GameSettings::*m) const {
      if (!v.is_number()) return "must be a number";
      // The range is tested on the double, before narrowing to float can round it.
      s.*m = InRange(v.get<double>()) ? static_cast<float>(v.get<double>()) : GameSettings().*m;
      return {};
    }
    std::string operator()(double GameSettings::*m) const {
      if (!v.is_number()) return "must be a number";
      s.*m = InRange(v.get<double>()) ? v.get<double>() : GameSettings().*m;
      return {};
    }
    std::string operator()(std::vector<std::string> GameSettings::*m) const {
      if (!v.is_array()) return "must be a list of strings";
      // Each element is checked first, because get would throw on a list holding anything but
      // strings.
      for (const Json& e : v)
        if (!e.is_string()) return "must be a list of strings";
      s.*m = v.get<std::vector<std::string>>();
      return {};
    }
    std::string operator()(std::vector<int> GameSettings::*m) const {
      const std::string wanted = "must be a list of whole numbers from " + FormatNumber(entry.min) + " to " +
                                 FormatNumber(entry.max);
      if (!v.is_array()) return wanted;
      for (const Json& e : v) {
        if (!e.is_number_integer()) return wanted;
        const double x = e.is_number_unsigned() ? static_cast<double>(e.get<uint64_t>()) : static_cast<double>(e.get<int64_t>());
        // Stricter than for a single number: one element out of range is an error and refuses the
        // file, and outOfRange stays false.
        if (!(x >= entry.min && x <= entry.max)) return wanted;
      }
      s.*m = v.get<std::vector<int>>();
      return {};
    }
  };
  return std::visit(Visitor{s, v, entry, outOfRange}, entry.field);
}


// A numeric field's value as a message shows it.
std::string CurrentValue(const GameSettings& s, const FieldEntry& entry) {
  // get_if returns a pointer to the stored member pointer, so s.**m reads as s .* (*m).
  if (auto m = std::get_if<int GameSettings::*>(&entry.field)) return std::to_string(s.**m);
  if (auto m = std::get_if<float GameSettings::*>(&entry.field)) return FormatNumber(s.**m);
  if (auto m = std::get_if<double GameSettings::*>(&entry.field)) return FormatNumber(s.**m);
  // Apply does not get this far, as only int, float and double fields set outOfRange.
  return {};
}

}  // namespace

bool SettingsFile::Load(const std::string& path, GameSettings& settings, std::string& error) {
  std::string text, reason;
  // The cap comes from the settings as passed in, so a settingsMaxBytes inside the file counts
  // only for a later Load.
  if (!ReadRegularFile(path, static_cast<size_t>(settings.settingsMaxBytes), text, reason)) {
    error = path + ": cannot read settings: " + reason;
    return false;
  }
  return Apply(text, path, settings, error);
}

bool SettingsFile::Apply(std::string_view text, const std::string& fileName, GameSettings& settings,
                         std::string& error) {
  Json doc;
  JsonError jsonError;
  if (!LimitedJson::Parse(text, doc, jsonError)) {
    // Without a positive line number the message is just "FILE: reason".
    error = fileName + (jsonError.line > 0 ? ":" + std::to_string(jsonError.line) : std::string()) + ": " +
            jsonError.reason;
    return false;
  }
  if (!doc.is_object()) {
    error = fileName + ": must hold a JSON object of settings, not " + std::string(doc.type_name());
    return false;
  }

  GameSettings updated = settings;  // all or nothing
  // The JSON library keeps object keys sorted, so with several bad values the error names the
  // first by key order, not by place in the file.
  for (const auto& [key, value] : doc.items()) {
    const FieldEntry* field = nullptr;
    for (const FieldEntry& f : SettingsFields())
      if (key == f.name) field = &f;
    if (!field) {
      eng::Log::Warning(fileName + ": unknown setting " + eng::quote::Quoted(key) + " ignored");
      continue;
    }
    bool outOfRange = false;
    // Earlier keys may already be stored in updated by now; returning drops that copy and leaves
    // settings untouched.
    if (std::string reason = SetField(updated, *field, value, outOfRange); !reason.empty()) {
      error = fileName + ": " + key + " " + reason + ", not " + value.type_name() + " " + LimitedJson::Shown(value);
      return false;
    }
    // SetField has already put the default into updated, so CurrentValue reads the value that will
    // be used.
    if (outOfRange)
      eng::Log::Warning(fileName + ": " + key + " " + LimitedJson::Shown(value) + " is outside " + FormatNumber(field->min) +
                   ".." + FormatNumber(field->max) + "; using the default " + CurrentValue(updated, *field));
  }
  settings = std::move(updated);
  return true;
}

}  // namespace platform

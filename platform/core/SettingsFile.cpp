#include "platform/core/SettingsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;
using Field = std::variant<std::string GameSettings::*, bool GameSettings::*, int GameSettings::*,
                           float GameSettings::*, double GameSettings::*,
                           std::vector<std::string> GameSettings::*>;

struct FieldSpec {
  const char* name;  // the JSON key: the field's name
  Field field;
};

// Every GameSettings field a settings file may set. A field added to GameSettings needs its row.
const FieldSpec kFields[] = {
    {"privacyPolicyUrl", &GameSettings::privacyPolicyUrl},
    {"showDebugLogs", &GameSettings::showDebugLogs},
    {"appIdentifier", &GameSettings::appIdentifier},
    {"productName", &GameSettings::productName},
    {"adAppId", &GameSettings::adAppId},
    {"adBannerUnitId", &GameSettings::adBannerUnitId},
    {"adInterstitialUnitId", &GameSettings::adInterstitialUnitId},
    {"adRewardedUnitId", &GameSettings::adRewardedUnitId},
    {"bannerId1", &GameSettings::bannerId1},
    {"bannerId2", &GameSettings::bannerId2},
    {"bannerId3", &GameSettings::bannerId3},
    {"testAdFill", &GameSettings::testAdFill},
    {"testAdLoadSeconds", &GameSettings::testAdLoadSeconds},
    {"testAdVideoSeconds", &GameSettings::testAdVideoSeconds},
    {"privacyTextUrl", &GameSettings::privacyTextUrl},
    {"storePageUrl", &GameSettings::storePageUrl},
    {"moreGamesUrl", &GameSettings::moreGamesUrl},
    {"supportEmail", &GameSettings::supportEmail},
    {"downloadTimeoutSeconds", &GameSettings::downloadTimeoutSeconds},
    {"downloadMaxBytes", &GameSettings::downloadMaxBytes},
    {"adsUtilityLogTag", &GameSettings::adsUtilityLogTag},
    {"remoteConfigSource", &GameSettings::remoteConfigSource},
    {"powerPrice1", &GameSettings::powerPrice1},
    {"powerPrice2", &GameSettings::powerPrice2},
    {"powerPrice3", &GameSettings::powerPrice3},
    {"powerPrice4", &GameSettings::powerPrice4},
    {"powerPrice5", &GameSettings::powerPrice5},
    {"powerPrice6", &GameSettings::powerPrice6},
    {"lookPrice1", &GameSettings::lookPrice1},
    {"lookPrice2", &GameSettings::lookPrice2},
    {"lookPrice3", &GameSettings::lookPrice3},
    {"lookPrice4", &GameSettings::lookPrice4},
    {"vantrelChargePrice", &GameSettings::vantrelChargePrice},
    {"freeCoins", &GameSettings::freeCoins},
    {"reminderHours", &GameSettings::reminderHours},
    {"reminderMessage", &GameSettings::reminderMessage},
    {"dailyWords", &GameSettings::dailyWords},
};

// Sets one field; an empty result when the value has the field's type.
std::string SetField(GameSettings& s, const Field& field, const Json& v) {
  struct Visitor {
    GameSettings& s;
    const Json& v;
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
      if (!v.is_number_integer()) return "must be a whole number";
      using Limits = std::numeric_limits<int>;
      bool outOfRange = v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(Limits::max())
                                               : v.get<int64_t>() < Limits::min() || v.get<int64_t>() > Limits::max();
      if (outOfRange) return "is out of range";
      s.*m = v.get<int>();
      return {};
    }
    std::string operator()(float GameSettings::*m) const {
      if (!v.is_number()) return "must be a number";
      s.*m = v.get<float>();
      return {};
    }
    std::string operator()(double GameSettings::*m) const {
      if (!v.is_number()) return "must be a number";
      s.*m = v.get<double>();
      return {};
    }
    std::string operator()(std::vector<std::string> GameSettings::*m) const {
      if (!v.is_array()) return "must be a list of strings";
      for (const Json& e : v)
        if (!e.is_string()) return "must be a list of strings";
      s.*m = v.get<std::vector<std::string>>();
      return {};
    }
  };
  return std::visit(Visitor{s, v}, field);
}

// The parser's own words without its "[json.exception...] parse error at ...: " preamble.
std::string ParseReason(const std::string& what) {
  size_t at = what.find("parse error");
  if (at == std::string::npos) return what;
  size_t colon = what.find(": ", at);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

int LineOfByte(std::string_view text, size_t byte) {
  // `byte` is 1-based and names the last character read; the line is where that character sits.
  size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace

bool SettingsFile::Load(const std::string& path, GameSettings& settings, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": cannot read settings: it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read settings: " + std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return Apply(buffer.str(), path, settings, error);
}

bool SettingsFile::Apply(std::string_view text, const std::string& fileName, GameSettings& settings,
                         std::string& error) {
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    error = fileName + ":" + std::to_string(LineOfByte(text, e.byte)) + ": " + ParseReason(e.what());
    return false;
  }
  if (!doc.is_object()) {
    error = fileName + ": must hold a JSON object of settings, not " + std::string(doc.type_name());
    return false;
  }

  GameSettings updated = settings;  // all or nothing
  for (const auto& [key, value] : doc.items()) {
    const FieldSpec* field = nullptr;
    for (const FieldSpec& f : kFields)
      if (key == f.name) field = &f;
    if (!field) {
      Log::Warning(fileName + ": unknown setting '" + key + "' ignored");
      continue;
    }
    if (std::string reason = SetField(updated, field->field, value); !reason.empty()) {
      std::string shown = value.dump();
      if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
      error = fileName + ": " + key + " " + reason + ", not " + value.type_name() + " " + shown;
      return false;
    }
  }
  settings = std::move(updated);
  return true;
}

}  // namespace eng

/*
 * Keeps pending notifications as a JSON array in one file, with no copy in memory between calls.
 * Schedule and Cancel each load the whole list through List, change it and write it back through
 * Save; both stop when the load fails, so a store that cannot be read is not overwritten. ToJson
 * and FromJson must agree on the key names, and a key missing from the file gets a default on
 * reading.
 */
#include "platform/services/FileNotificationStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "platform/core/LimitedJson.h"
#include "platform/core/RegularFile.h"

namespace platform {

using Json = nlohmann::json;

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;  // a store larger than this is not ours

// A number read from the store as T, or `def` when it is missing, not a number, or outside T's
// range (a hand-edited 1e300 must not become an undefined conversion).
template <class T>
T NumberAs(const Json& v, T def) {
  using L = std::numeric_limits<T>;
  // A parsed non-negative integer counts as both unsigned and integer, so the unsigned test comes
  // first: read as signed, a value above the int64 maximum would not survive. For T = int,
  // 3000000000 exceeds 2147483647 and yields def.
  if constexpr (std::is_integral_v<T>) {
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      return u <= static_cast<uint64_t>(L::max()) ? static_cast<T>(u) : def;
    }
    if (v.is_number_integer()) {
      const int64_t i = v.get<int64_t>();
      return i >= static_cast<int64_t>(L::lowest()) && i <= static_cast<int64_t>(L::max()) ? static_cast<T>(i) : def;
    }
  }
  if (!v.is_number()) return def;
  const double d = v.get<double>();  // every int64 fits a float's range
  // An integer T gets here only with a floating-point value. The + 1.0 makes the upper bound
  // exclusive, so for int 2147483647.5 truncates to 2147483647 while 2147483648.0 gives def.
  if constexpr (std::is_integral_v<T>)
    return d >= static_cast<double>(L::lowest()) && d < static_cast<double>(L::max()) + 1.0 ? static_cast<T>(d) : def;
  else
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(L::max()) ? static_cast<T>(d) : def;
}

template <class T>
T Field(const Json& j, const char* key, T def) {
  auto it = j.find(key);
  return it == j.end() ? def : NumberAs<T>(*it, def);
}

Json ColorJson(const eng::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
// Anything but a four-element array leaves the default colour; an unusable channel inside one
// becomes 1.
eng::Color ColorFrom(const Json& j) {
  eng::Color c;
  if (j.is_array() && j.size() == 4)
    c = {NumberAs<float>(j[0], 1), NumberAs<float>(j[1], 1), NumberAs<float>(j[2], 1), NumberAs<float>(j[3], 1)};
  return c;
}

// Enums are stored as plain integers, so renumbering them would change the meaning of stores
// already written.
Json ToJson(const FileNotificationStore::Entry& e) {
  const eng::LocalNotification& n = e.notification;
  return Json{{"id", n.id},
              {"dueUtc", e.dueUtc},
              {"delaySeconds", n.delaySeconds},
              {"title", n.title},
              {"message", n.message},
              {"ticker", n.ticker},
              {"sound", n.sound},
              {"vibrate", n.vibrate},
              {"vibrationPattern", n.vibrationPattern},
              {"lights", n.lights},
              {"lightColor", ColorJson(n.lightColor)},
              {"lightOnMs", n.lightOnMs},
              {"lightOffMs", n.lightOffMs},
              {"smallIcon", n.smallIcon},
              {"smallIconColor", ColorJson(n.smallIconColor)},
              {"largeIcon", n.largeIcon},
              {"execution", static_cast<int>(n.execution)},
              {"importance", static_cast<int>(n.importance)},
              {"callbackData", n.callbackData},
              {"repeat", n.repeat},
              {"repeatSeconds", n.repeatSeconds}};
}

// Unusable numbers fall back to the defaults here, but value() throws when a text or true/false
// key holds another type; List catches that and rejects the whole file.
FileNotificationStore::Entry FromJson(const Json& j) {
  FileNotificationStore::Entry e;
  eng::LocalNotification& n = e.notification;
  n.id = Field(j, "id", 0);
  e.dueUtc = Field(j, "dueUtc", int64_t{0});
  n.delaySeconds = Field(j, "delaySeconds", int64_t{0});
  n.title = j.value("title", "");
  n.message = j.value("message", "");
  n.ticker = j.value("ticker", "");
  n.sound = j.value("sound", true);
  n.vibrate = j.value("vibrate", true);
  // Elements that are not numbers become 0 instead of being dropped, so later ones keep their
  // positions.
  if (auto it = j.find("vibrationPattern"); it != j.end() && it->is_array())
    for (const Json& ms : *it) n.vibrationPattern.push_back(NumberAs<int>(ms, 0));
  n.lights = j.value("lights", true);
  n.lightColor = ColorFrom(j.value("lightColor", Json()));
  n.lightOnMs = Field(j, "lightOnMs", 1000);
  n.lightOffMs = Field(j, "lightOffMs", 1000);
  n.smallIcon = j.value("smallIcon", "");
  n.smallIconColor = ColorFrom(j.value("smallIconColor", Json()));
  n.largeIcon = j.value("largeIcon", "");
  n.execution = static_cast<eng::LocalNotification::Execution>(Field(j, "execution", 1));
  n.importance = static_cast<eng::LocalNotification::Importance>(Field(j, "importance", 2));
  n.callbackData = j.value("callbackData", "");
  n.repeat = j.value("repeat", false);
  n.repeatSeconds = Field(j, "repeatSeconds", int64_t{0});
  return e;
}

}  // namespace

// For saves/prefs.json this gives saves/notifications.json; a bare file name gives
// notifications.json in the working directory.
std::string FileNotificationStore::PathBeside(const std::string& prefsPath) {
  std::filesystem::path p(prefsPath);
  return (p.parent_path() / "notifications.json").string();
}

bool FileNotificationStore::List(std::vector<Entry>& out, std::string& error) const {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return true;  // nothing scheduled yet
  std::string text, reason;
  if (!ReadRegularFile(path_, kMaxFileBytes, text, reason)) {
    error = path_ + ": cannot read: " + reason;
    return false;
  }
  Json doc;
  JsonError jsonError;
  if (!LimitedJson::Parse(text, doc, jsonError) || !doc.is_array()) {
    error = path_ + ": not a list of notifications";
    return false;
  }
  try {
    for (const Json& j : doc)
      if (j.is_object()) out.push_back(FromJson(j));
  } catch (const Json::exception& e) {
    // Drops the entries read before the failing one, so a false return does not come with a
    // partial list.
    out.clear();
    error = path_ + ": " + e.what();
    return false;
  }
  // Stable, so notifications due in the same second keep their file order.
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.dueUtc < b.dueUtc; });
  return true;
}

bool FileNotificationStore::Save(const std::vector<Entry>& entries, std::string& error) const {
  Json doc = Json::array();
  for (const Entry& e : entries) doc.push_back(ToJson(e));
  // Written aside and renamed, so a crash leaves the old store or the new one, never half of one.
  const std::string temp = path_ + ".tmp";
  {
    // The inner braces close the stream before the rename, so buffered text has left for the
    // temporary file by then.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // Bytes that are not valid UTF-8 are written as replacement characters; by default dump would
    // throw on them.
    if (out) out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    if (!out) {
      error = temp + ": cannot write: " + std::strerror(errno);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path_, ec);
  if (ec) {
    error = path_ + ": cannot replace: " + ec.message();
    return false;
  }
  return true;
}

// An entry with the same id is replaced, not doubled. The due time is fixed at this moment: at
// clock 1000 with a delay of 60 it is 1060.
bool FileNotificationStore::Schedule(const eng::LocalNotification& n, std::string& error) {
  std::vector<Entry> entries;
  if (!List(entries, error)) return false;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.notification.id == n.id; }),
                entries.end());
  entries.push_back({n, clock_.UtcSeconds() + n.delaySeconds});
  return Save(entries, error);
}

bool FileNotificationStore::Cancel(int id, std::string& error) {
  std::vector<Entry> entries;
  if (!List(entries, error)) return false;
  size_t before = entries.size();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.notification.id == id; }),
                entries.end());
  // An unknown id counts as success and leaves the file untouched.
  if (entries.size() == before) return true;
  return Save(entries, error);
}

}  // namespace platform

#include "platform/services/FileNotificationStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

using Json = nlohmann::json;

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;  // a store larger than this is not ours

Json ColorJson(const eng::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
eng::Color ColorFrom(const Json& j) {
  eng::Color c;
  if (j.is_array() && j.size() == 4) c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return c;
}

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

FileNotificationStore::Entry FromJson(const Json& j) {
  FileNotificationStore::Entry e;
  eng::LocalNotification& n = e.notification;
  n.id = j.value("id", 0);
  e.dueUtc = j.value("dueUtc", int64_t{0});
  n.delaySeconds = j.value("delaySeconds", int64_t{0});
  n.title = j.value("title", "");
  n.message = j.value("message", "");
  n.ticker = j.value("ticker", "");
  n.sound = j.value("sound", true);
  n.vibrate = j.value("vibrate", true);
  n.vibrationPattern = j.value("vibrationPattern", std::vector<int>{});
  n.lights = j.value("lights", true);
  n.lightColor = ColorFrom(j.value("lightColor", Json()));
  n.lightOnMs = j.value("lightOnMs", 1000);
  n.lightOffMs = j.value("lightOffMs", 1000);
  n.smallIcon = j.value("smallIcon", "");
  n.smallIconColor = ColorFrom(j.value("smallIconColor", Json()));
  n.largeIcon = j.value("largeIcon", "");
  n.execution = static_cast<eng::LocalNotification::Execution>(j.value("execution", 1));
  n.importance = static_cast<eng::LocalNotification::Importance>(j.value("importance", 2));
  n.callbackData = j.value("callbackData", "");
  n.repeat = j.value("repeat", false);
  n.repeatSeconds = j.value("repeatSeconds", int64_t{0});
  return e;
}

}  // namespace

std::string FileNotificationStore::PathBeside(const std::string& prefsPath) {
  std::filesystem::path p(prefsPath);
  return (p.parent_path() / "notifications.json").string();
}

bool FileNotificationStore::List(std::vector<Entry>& out, std::string& error) const {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return true;  // nothing scheduled yet
  if (std::filesystem::file_size(path_, ec) > kMaxFileBytes) {
    error = path_ + ": larger than a notification store can be";
    return false;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    error = path_ + ": cannot read: " + std::strerror(errno);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    error = path_ + ": not a list of notifications";
    return false;
  }
  try {
    for (const Json& j : doc)
      if (j.is_object()) out.push_back(FromJson(j));
  } catch (const Json::exception& e) {
    out.clear();
    error = path_ + ": " + e.what();
    return false;
  }
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.dueUtc < b.dueUtc; });
  return true;
}

bool FileNotificationStore::Save(const std::vector<Entry>& entries, std::string& error) const {
  Json doc = Json::array();
  for (const Entry& e : entries) doc.push_back(ToJson(e));
  // Written aside and renamed, so a crash leaves the old store or the new one, never half of one.
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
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
  if (entries.size() == before) return true;
  return Save(entries, error);
}

}  // namespace platform

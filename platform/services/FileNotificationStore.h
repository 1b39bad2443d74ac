#pragma once
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/services/LocalNotifications.h"

namespace platform {

// Local notifications on the desktop and headless shells: pending notifications kept in a small
// JSON file (by default notifications.json beside the save file) with their due time. Nothing
// fires by itself; `vantrel-dash notifications due` lists and shows those whose time has passed.
// The platform's notification service replaces this class behind LocalNotifications.
class FileNotificationStore : public eng::LocalNotifications {
 public:
  struct Entry {
    eng::LocalNotification notification;
    int64_t dueUtc = 0;  // UTC seconds
  };

  FileNotificationStore(std::string path, const eng::Clock& clock) : path_(std::move(path)), clock_(clock) {}

  bool Schedule(const eng::LocalNotification& n, std::string& error) override;
  bool Cancel(int id, std::string& error) override;

  // Every pending notification, soonest first; false with a reason when the file is unreadable.
  bool List(std::vector<Entry>& out, std::string& error) const;
  const std::string& path() const { return path_; }
  // notifications.json in the folder of `prefsPath`.
  static std::string PathBeside(const std::string& prefsPath);

 private:
  bool Save(const std::vector<Entry>& entries, std::string& error) const;
  std::string path_;
  const eng::Clock& clock_;
};

}  // namespace platform

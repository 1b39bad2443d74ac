/*
 * Lists the stored reminders as tab-separated lines and, for "due", also tries to show each one on
 * the desktop. The short overload fills in the real clock and the default save path, then hands
 * over to the one that does the work. That one parses the words, reads the store kept beside the
 * save file, and filters, prints and shows the entries in one pass.
 */
#include "platform/headless/NotificationsCommand.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/core/EventLine.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/SystemClock.h"
#include "platform/services/FileNotificationStore.h"

extern char** environ;

namespace platform {
namespace {

const char* kUsage = "usage: vantrel-dash notifications list|due [--prefs FILE]\n";

// One line per notification; tabs and newlines inside texts are written as spaces.
std::string Flat(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

// Runs `notify-send TITLE MESSAGE` directly (no shell); false when there is no desktop or program.
bool ShowOnDesktop(const eng::LocalNotification& n) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  // posix_spawnp takes non-const char pointers, hence the local copies. The "--" ends option
  // parsing in notify-send, so a title such as "-5 lives" stays text.
  std::string program = "notify-send", title = n.title, message = n.message, dashes = "--";
  char* argv[] = {program.data(), dashes.data(), title.data(), message.data(), nullptr};
  pid_t pid = 0;
  // Returns an error number rather than -1, so anything but 0 means that no child was started.
  if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  // Collects the child, so that it does not stay a zombie, and shows the reminders one after
  // another.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int RunNotificationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SystemClock clock;
  return RunNotificationsCommand(args, DefaultPrefsPath(), clock, true, out, err);
}

int RunNotificationsCommand(const std::vector<std::string>& args, const std::string& defaultPrefsPath,
                            const eng::Clock& clock, bool showOnDesktop, std::ostream& out, std::ostream& err) {
  std::string prefsPath = defaultPrefsPath;
  std::string verb;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // With no word after it, "--prefs" fails this test and ends in the last branch as unexpected.
    if (a == "--prefs" && i + 1 < args.size()) {
      prefsPath = args[++i];
    } else if (a.rfind("--prefs=", 0) == 0) {
      prefsPath = a.substr(8);
    } else if (verb.empty() && (a == "list" || a == "due")) {
      verb = a;
    } else {
      err << "notifications: unexpected '" << a << "'\n" << kUsage;
      return kNotificationsExitUsage;
    }
  }
  if (verb.empty() || prefsPath.empty()) {
    err << kUsage;
    return kNotificationsExitUsage;
  }
  FileNotificationStore store(FileNotificationStore::PathBeside(prefsPath), clock);
  std::vector<FileNotificationStore::Entry> entries;
  std::string error;
  if (!store.List(entries, error)) {
    err << "notifications: " << error << "\n";
    return kNotificationsExitError;
  }
  const int64_t now = clock.UtcSeconds();
  for (const auto& e : entries) {
    // A reminder due exactly now counts: with now at 100, dueUtc 100 is printed and 101 is
    // skipped.
    if (verb == "due" && e.dueUtc > now) continue;
    out << e.notification.id << '\t' << EventLine::IsoUtc(e.dueUtc) << '\t' << Flat(e.notification.title)
        << '\t' << Flat(e.notification.message) << '\n';
    // The result is dropped: the line is already printed, and a missing desktop does not change
    // the exit code.
    if (verb == "due" && showOnDesktop) ShowOnDesktop(e.notification);
  }
  return kNotificationsExitOk;
}

}  // namespace platform

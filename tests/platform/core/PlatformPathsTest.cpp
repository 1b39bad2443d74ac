/*
 * Checks how the default save path is picked from XDG_DATA_HOME and HOME: each table row puts both
 * variables in a given state, then compares the path returned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/PlatformPaths.h"

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, as the setenv or unsetenv below may overwrite what getenv pointed to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was unset before, so the destructor clears it again rather than
  // leaving an empty string.
  std::optional<std::string> old_;
};

}  // namespace

TEST(PlatformPathsTest, DefaultPrefsPathFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/ana", "/data/vantrel-dash/save.db"},
      {nullptr, "/home/ana", "/home/ana/.local/share/vantrel-dash/save.db"},
      {"", "/home/ana", "/home/ana/.local/share/vantrel-dash/save.db"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/vantrel-dash/save.db"},
      {nullptr, nullptr, "save.db"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(platform::DefaultPrefsPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

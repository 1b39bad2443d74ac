// The reminder store is a file beside the save: a hand-edited or damaged one is refused or read
// with defaults, never a crash.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "platform/services/FileNotificationStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// Each bad number falls back on its own, so one damaged field costs neither the entry nor its
// readable neighbours.
TEST(FileNotificationStoreTest, NumbersNoTypeCanHoldReadAsDefaultsAndDeepNestingIsRefused) {
  const testsupport::TempDir dir("vd-notify");
  const std::string path = dir.File("notifications.json");
  eng::ManualClock clock;
  platform::FileNotificationStore store(path, clock);
  std::vector<platform::FileNotificationStore::Entry> entries;
  std::string error;

  std::ofstream(path) << R"([{"id": 1e300, "dueUtc": 1e300, "lightOnMs": -1e20, "vibrationPattern": [1e300, 50],
                              "lightColor": [1e300, 0, 0, 1], "title": "Hi"}])";
  ASSERT_TRUE(store.List(entries, error)) << error;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].notification.id, 0);
  EXPECT_EQ(entries[0].dueUtc, 0);
  EXPECT_EQ(entries[0].notification.lightOnMs, 1000);
  // Only the element out of range becomes 0. The 50 after it keeps its place, so the pattern keeps
  // its length.
  EXPECT_EQ(entries[0].notification.vibrationPattern, (std::vector<int>{0, 50}));
  EXPECT_EQ(entries[0].notification.title, "Hi");

  // The brackets are balanced, so the text is well-formed JSON and only its depth of 70000 can be
  // the ground for refusal. The error must name the file.
  std::ofstream(path) << std::string(70000, '[') + std::string(70000, ']');
  EXPECT_FALSE(store.List(entries, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

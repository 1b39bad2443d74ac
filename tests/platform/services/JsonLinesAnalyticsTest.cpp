/*
 * Sends analytics events through the game's static calls or straight to the service, then compares
 * the file they leave behind byte for byte. AnalyticsWorld ties the pieces together: the manual
 * clock gives the timestamps, the service writes to the path, and the world makes that service
 * reachable for the static calls, so it must be alive while they run. Repeated events must not
 * allocate, and a file that can't be written must end in a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "game/ads/CustomAnalytics.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace {

// A world whose analytics go to `path`, with the player's consent (analytics is sent only with it).
struct AnalyticsWorld {
  explicit AnalyticsWorld(const std::string& path) : analytics(path, clock) {
    services.analytics = &analytics;
    eng::WorldConfig config{.services = &services};
    world = std::make_unique<eng::World>(config);
    world->prefs().SetInt("ConsentValue", 2);
  }
  // Declared before analytics, which is constructed with it; members are built in the order of
  // declaration.
  eng::ManualClock clock;  // 2026-01-01 12:00 UTC
  platform::JsonLinesAnalytics analytics;
  eng::Services services;
  // Declared last, so the world is destroyed before the services and the analytics it points to.
  std::unique_ptr<eng::World> world;
};

// A file that can't be opened reads as empty text, so a missing log shows up as a failed
// comparison.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(JsonLinesAnalyticsTest, EachEventIsOneJsonLineWithItsUtcTimeAndParameters) {
  testsupport::TempDir dir("vd-analytics");
  const std::string path = dir.File("analytics.jsonl");
  AnalyticsWorld w(path);
  eng::LogCapture log;
  CustomAnalytics::logDesignEvent("Loading");
  CustomAnalytics::earn_virtual_currency("coins", 50);
  CustomAnalytics::upgrade_item("magnet", "level 2");
  EXPECT_EQ(ReadAll(path),
            "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"Loading\",\"params\":{}}\n"
            "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"earn_virtual_currency\",\"params\":{\"coins\":50}}\n"
            "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"item_updrade\",\"params\":{\"magnet\":\"level 2\"}}\n");
  EXPECT_TRUE(log.Contains("Analytics: Loading"));
}

// A revive, a restart: an event like one sent before allocates nothing, and each line is the
// same as ever.
TEST(JsonLinesAnalyticsTest, AnEventAfterTheFirstAllocatesNothing) {
  testsupport::TempDir dir("vd-analytics");
  const std::string path = dir.File("analytics.jsonl");
  AnalyticsWorld w(path);
  // Made before the counting starts, so that building the names isn't counted as part of sending
  // the events.
  const std::string revived = "Revived", restart = "Restart_2";  // as the game over panel names them
  std::string error;
  auto events = [&] {
    CustomAnalytics::logDesignEvent(revived);
    CustomAnalytics::logDesignEvent(restart);
    // These two go to the service directly, so the count covers its own handling of a whole number
    // and a text parameter.
    w.analytics.Event("earn_virtual_currency", "coins", int64_t{250}, error);
    w.analytics.Event("item_updrade", "magnet", "level 3", error);
  };
  // The first round is left out of the count, as it may allocate whatever the later events reuse.
  events();
  const uint64_t before = testsupport::ThreadAllocationCount();
  events();
  // The third round falls in a new second, so writing a changed timestamp must be free of
  // allocations as well.
  w.clock.Advance(1);
  events();
  EXPECT_EQ(testsupport::ThreadAllocationCount() - before, 0u);
  const std::string noon =
      "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"Revived\",\"params\":{}}\n"
      "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"Restart_2\",\"params\":{}}\n"
      "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"earn_virtual_currency\",\"params\":{\"coins\":250}}\n"
      "{\"time\":\"2026-01-01T12:00:00Z\",\"event\":\"item_updrade\",\"params\":{\"magnet\":\"level 3\"}}\n";
  std::string later = noon;
  // The replacement has the same nine characters in length and no longer matches, so searching
  // again from `at` moves on to the next line and the loop ends after the last one.
  for (size_t at = later.find("12:00:00Z"); at != std::string::npos; at = later.find("12:00:00Z", at))
    later.replace(at, 9, "12:00:01Z");
  // Three rounds were sent, two at noon and one a second later, and the lines must stand in that
  // order.
  EXPECT_EQ(ReadAll(path), noon + noon + later);
}

// The parent folder doesn't exist, so the write fails. The call still returns normally, and the
// logged line names the path and the reason.
TEST(JsonLinesAnalyticsTest, AnUnwritableFileIsLoggedAndSwallowed) {
  AnalyticsWorld w("/nonexistent-folder/analytics.jsonl");
  eng::LogCapture log;
  CustomAnalytics::upgrade_item("magnet", "level 2");
  EXPECT_TRUE(log.Contains("Analytics: Error in Analytics: /nonexistent-folder/analytics.jsonl: cannot write"));
}

}  // namespace

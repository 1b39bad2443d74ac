/*
 * Runs the DailyNotification component against a real file store in a temporary folder, with a
 * clock set by hand. Each simulated start builds a short-lived World around the same store, so
 * what one start scheduled is still there for the next to replace. The tests then read the pending
 * entries and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "game/ads/DailyNotification.h"
#include "platform/services/FileNotificationStore.h"
#include "support/TempDir.h"

namespace {

class DailyNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<platform::FileNotificationStore>(dir.File("n.json"), clock);
  }

  void StartGameAt(int hour) {
    clock.SetLocal(2026, 3, 10, hour, 0, 0);
    eng::Services services;
    services.notifications = store.get();
    eng::WorldConfig config{.clock = &clock, .services = &services};
    eng::World world(config);
    auto& reminder = world.Create("DailyNotification").Add<DailyNotification>();
    // Set after Add but before the first Step, which is early enough for the scheduled reminder to
    // carry them.
    reminder.Hours = 24;
    reminder.MessageText = "Come back!";
    world.Step(1.0 / 60);
  }

  testsupport::TempDir dir{"vd-reminder"};
  // Local time runs 3600 s ahead of UTC. Clock and folder are declared before the store, so they
  // are destroyed after it.
  eng::ManualClock clock{0, 3600};
  std::unique_ptr<platform::FileNotificationStore> store;
};

TEST_F(DailyNotificationTest, EachStartMovesTheOneReminderToHoursAfterIt) {
  eng::LogCapture log;
  StartGameAt(9);
  StartGameAt(20);
  std::vector<platform::FileNotificationStore::Entry> pending;
  std::string error;
  ASSERT_TRUE(store->List(pending, error)) << error;
  ASSERT_EQ(pending.size(), 1u);
  const auto& e = pending[0];
  // The 9:00 start asked for 9:00 on the 11th; the 20:00 start replaced that with 20:00 + 24 h.
  // Taking off the 3600 s offset gives 19:00 UTC.
  EXPECT_EQ(e.dueUtc, eng::ManualClock::ToEpoch(2026, 3, 11, 20, 0, 0) - 3600) << "20:00 local the next day";
  EXPECT_EQ(e.notification.id, 1234);
  EXPECT_EQ(e.notification.message, "Come back!");
  EXPECT_EQ(e.notification.ticker, "Come back!");
  EXPECT_EQ(e.notification.vibrationPattern, std::vector<int>(6, 500));
  EXPECT_EQ(e.notification.largeIcon, "app_icon");
  EXPECT_EQ(e.notification.importance, eng::LocalNotification::Importance::Max);
  EXPECT_EQ(e.notification.callbackData, "notification created at 2026-03-10 20:00:00");
  // Two starts give two cancels, even though nothing was pending at the first.
  EXPECT_EQ(log.Count("Notification: Daily Notification Canceled."), 2);
  EXPECT_EQ(log.Count("Notification: Scheduled Success."), 2);
}

TEST_F(DailyNotificationTest, AStoreThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  std::filesystem::create_directories(dir.path() / "n.json");  // a folder where the file should be
  eng::LogCapture log;
  StartGameAt(9);
  EXPECT_TRUE(log.Contains("Notification: Exception in Scheduling..."));
  EXPECT_TRUE(log.Contains("Notification: Exception in Creating..."));
}

}  // namespace

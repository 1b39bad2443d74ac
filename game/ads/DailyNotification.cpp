/*
 * Replaces the pending reminder each time the component begins: the old one is cancelled by its
 * fixed id, then a new one is scheduled a set number of hours ahead. The reminder does not repeat,
 * so a further one depends on the component beginning again or on the registered ScheduleCustom
 * operation. Without a notification service, nothing is scheduled.
 */
#include "game/ads/DailyNotification.h"

#include <cstdio>

#include "engine/services/AppInfo.h"
#include "engine/services/LocalNotifications.h"
#include "game/settings/GameSettings.h"

DailyNotification::DailyNotification() { RegisterOp("ScheduleCustom", [this] { ScheduleCustom(); }); }

void DailyNotification::Begin() {
  eng::LocalNotifications* service = world().services().notifications;
  if (!service) {
    eng::Log::Warning("Notification: no local notification service; reminder not scheduled");
    return;
  }
  std::string error;
  // A failed cancel is only logged; the new reminder is scheduled either way.
  if (service->Cancel(kId, error))
    eng::Log::Info("Notification: Daily Notification Canceled.");
  else
    eng::Log::Info("Notification: Exception in Scheduling..." + error);
  ScheduleCustom();
}

void DailyNotification::ScheduleCustom() {
  eng::LocalNotifications* service = world().services().notifications;
  if (!service) return;
  eng::LocalNotification n;
  n.id = kId;
  // Widened before multiplying, so the product is computed in 64 bits; the default 24 hours give
  // 86400 seconds.
  n.delaySeconds = static_cast<int64_t>(Hours) * 3600;
  eng::AppInfo* app = world().services().app;
  n.title = app ? app->ProductName() : Settings().productName;
  n.message = MessageText;
  n.ticker = MessageText;
  n.sound = true;
  n.vibrate = true;
  n.vibrationPattern = {500, 500, 500, 500, 500, 500};
  n.lights = true;
  n.lightColor = eng::Color::Rgb(0xFF0000);
  n.lightOnMs = 1000;
  n.lightOffMs = 1000;
  n.smallIcon = "icon_star";
  n.smallIconColor = eng::Color{0.0f, 0.5f, 0.0f, 1.0f};
  n.largeIcon = "app_icon";
  n.execution = eng::LocalNotification::Execution::Inexact;
  n.importance = eng::LocalNotification::Importance::Max;
  eng::LocalDateTime t = world().clock().Local();
  char when[32];
  // With a four-digit year the text takes 19 characters plus the terminator, as in "2024-01-05
  // 09:03:07", and snprintf cuts whatever would not fit.
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  n.callbackData = std::string("notification created at ") + when;
  n.repeat = false;
  std::string error;
  if (service->Schedule(n, error))
    eng::Log::Info("Notification: Scheduled Success.");
  else
    eng::Log::Info("Notification: Exception in Creating..." + error);
}

#pragma once
#include "engine/core/Clock.h"
#include "engine/services/LocalNotifications.h"

namespace platform::web {

// Local notifications in the browser. Pending ones are kept in localStorage under kKey, listed by
// `window.vantrelDash.notifications()` as {id, title, message, due} (due in ms since 1970, UTC).
// While the page is open, one that comes due is shown as a browser notification if the player has
// allowed them, then leaves the list. The page never asks on its own: the permission is asked at
// most once, on a tap, and only of a returning player (one who had a reminder pending when the
// page opened).
class WebNotifications : public eng::LocalNotifications {
 public:
  static constexpr const char* kKey = "vantrel-dash.notifications";

  explicit WebNotifications(const eng::Clock& clock);
  bool Schedule(const eng::LocalNotification& n, std::string& error) override;
  bool Cancel(int id, std::string& error) override;

 private:
  const eng::Clock& clock_;
};

}  // namespace platform::web

#pragma once
#include <functional>
#include <string>

#include "engine/services/RunSharing.h"

namespace platform::desktop {

// The desktop's Share: the session's link (or a kept run's) goes on the system clipboard (SDL's),
// ready to paste into a message, and the game says so. The link opens the page at `pageUrl`, which
// plays the run.
class DesktopRunSharing : public eng::RunSharing {
 public:
  // The link of the session so far; empty, with the reason in `error`, when there is none.
  using LinkSource = std::function<std::string(std::string& error)>;

  DesktopRunSharing(LinkSource link, std::string pageUrl) : link_(std::move(link)), pageUrl_(std::move(pageUrl)) {}
  bool ShareRun(std::string& error) override;
  bool SharePayload(const std::string& payload, std::string& error) override;
  std::string notice() const override { return notice_; }

 private:
  bool Copy(const std::string& link, std::string& error);

  LinkSource link_;
  std::string pageUrl_;
  std::string notice_;  // what the last share tells the player
};

}  // namespace platform::desktop

#pragma once
#include <string>

namespace eng {

// Shares the session's run as a link: the platform makes the link from its recording of the session
// and hands it to the system's share sheet, or copies it, and tells the player which. False with a
// reason when it cannot.
class RunSharing {
 public:
  virtual ~RunSharing() = default;
  virtual bool ShareRun(std::string& error) = 0;
  // Shares a kept run: `payload` is its replay as RunReplays::Payload gave it.
  virtual bool SharePayload(const std::string& payload, std::string& error) {
    (void)payload;
    error = "this platform cannot share a kept run";
    return false;
  }
  // What the game tells the player after the last ShareRun, one short sentence; empty where the
  // platform tells them itself (the page's notice).
  virtual std::string notice() const { return {}; }
};

}  // namespace eng

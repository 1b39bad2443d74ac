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
};

}  // namespace eng

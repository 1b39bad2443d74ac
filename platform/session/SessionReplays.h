#pragma once
#include <cstdint>
#include <string>

#include "engine/services/RunReplays.h"

namespace platform {

class GameSession;

// The game's view of its session's recording: a kept run's replay is the session's link payload
// up to the frame being stepped, and watching one is the shell's (GameSession::onWatch).
class SessionReplays : public eng::RunReplays {
 public:
  explicit SessionReplays(GameSession& session) : session_(session) {}

  int64_t Frame() const override;
  std::string Payload(std::string& error) override;
  bool Watch(const std::string& payload, int64_t fromFrame, std::string& error) override;

 private:
  GameSession& session_;
};

}  // namespace platform

#pragma once
#include <cstdint>
#include <string>

namespace eng {

// The session's own recording, so a run can be kept with its replay and a kept run watched again.
// A replay is the payload of a shared run's link (the text after "#replay="), opaque to the game.
class RunReplays {
 public:
  virtual ~RunReplays() = default;
  // Frames the session has stepped so far: where a run starts in its recording.
  virtual int64_t Frame() const = 0;
  // The session's recording up to the frame being stepped; empty with a reason when the session
  // keeps none (a replay being watched, a session recorded nowhere).
  virtual std::string Payload(std::string& error) = 0;
  // Plays `payload` back as a shared link is watched, from frame `fromFrame` on (the frames before
  // it are stepped unseen); the player's save is left alone. False with a reason where it cannot.
  virtual bool Watch(const std::string& payload, int64_t fromFrame, std::string& error) = 0;
};

}  // namespace eng

/*
 * Answers the game's replay requests by passing them to the session, and gives a reason when one
 * cannot be met.
 */
#include "platform/session/SessionReplays.h"

#include <optional>

#include "platform/session/GameSession.h"
#include "platform/session/ReplayLink.h"

namespace platform {

int64_t SessionReplays::Frame() const { return session_.frame(); }

// Returns an empty string with `error` set when there is nothing to share. With frame() at 99, the
// recording is taken up to 100.
std::string SessionReplays::Payload(std::string& error) {
  if (session_.replaying()) {
    error = "a replay being watched is not recorded again";
    return {};
  }
  // Called while a frame is stepped: the replay ends after it.
  const std::string text = session_.RecordingUpTo(session_.frame() + 1);
  if (text.empty()) {
    error = "this session is not recorded";
    return {};
  }
  // The link is built from a parsed Replay, so the text is read back first; if that fails, Parse
  // has given the reason.
  const std::optional<Replay> replay = Replay::Parse(text, error);
  if (!replay) return {};
  return ReplayLink::Payload(*replay);
}

bool SessionReplays::Watch(const std::string& payload, int64_t fromFrame, std::string& error) {
  if (!session_.onWatch) {
    error = "this window cannot play a run back";
    return false;
  }
  return session_.onWatch(payload, fromFrame, error);
}

}  // namespace platform

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/session/CommandLine.h"

namespace platform {
class GameSession;
}

namespace platform::web {

// A run shared as a link, on the page's side: a page opened at `#replay=...` watches that run
// (played back from the link, the player's own save untouched, the player's touches ignored) at 1x,
// 2x or 4x under a "watching" bar; a link it cannot play is refused with one sentence on a card
// and the page starts as usual. The page's own session can be shared as a link too.
class WebSharedRun {
 public:
  // Reads the page's fragment into `options` (replayLink, and watchFromFrame from its "&from=N")
  // when it holds a shared run.
  void FromPage(ShellOptions& options);
  // The session could not open with the link (`why` as GameSession::Open said it): the card shows
  // the reason, and `options` lose the link so the page starts as usual.
  void Refused(const std::string& why, ShellOptions& options);
  // The session opened; shows the watching bar if it plays a link, and keeps the run's bottom
  // prompts above it.
  void Opened(GameSession& session);

  bool watching() const { return watching_; }
  double speed() const { return speed_; }  // times real time, default 1
  // 1, 2 or 4; anything else is ignored.
  void SetSpeed(int speed);
  // ,"watching":bool,"speed":N for the page's state().
  void AppendJsonFields(std::string& out) const;
  // A kept run to watch: the page opens again at its link, from frame `fromFrame`.
  static bool WatchKept(const std::string& payload, int64_t fromFrame, std::string& error);
  // Back to the player's own game from a run being watched (the watching bar's Leave, Escape).
  static void Leave();
  // The link of `session` so far, on the page at `pageUrl`; empty when the session keeps no recording.
  static std::string LinkOf(const GameSession& session, const std::string& pageUrl);
  // The watched run's positions (its first run, as far as it has played), for the ghost of the
  // run "Play this track" starts; empty when not watching.
  std::string WatchedGhost(GameSession& session) const;
  // A page started by "Play this track" on the seed of `options`: the positions the watched page
  // left for this tab become the first run's ghost.
  static void RaceLeftGhost(GameSession& session, const ShellOptions& options);

 private:
  std::optional<uint64_t> seed_;  // the link's track, when its header could be read
  bool watching_ = false;
  double speed_ = 1;
};

}  // namespace platform::web
